<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
    <context>
        <name>WordTables</name>
        <message>
            <source>Farbe</source>
            <translation>color</translation>
        </message>
        <message>
            <source>Wort</source>
            <translation>word</translation>
        </message>
        <message>
            <source>Zahl</source>
            <translation>digit</translation>
        </message>
        <message>
            <source>Anzahl</source>
            <translation>number</translation>
        </message>
        <message>
            <source>Version 1</source>
            <translation>version 1</translation>
        </message>
        <message>
            <source>Version 2</source>
            <translation>version 2</translation>
        </message>
        <message>
            <source>Version 3</source>
            <translation>version 3</translation>
        </message>
        <message>
            <source>Version 4</source>
            <translation>version 4</translation>
        </message>
        <message>
            <source>Blau</source>
            <translation>blue</translation>
        </message>
        <message>
            <source>Gelb</source>
            <translation>yellow</translation>
        </message>
        <message>
            <source>Grün</source>
            <translation>green</translation>
        </message>
        <message>
            <source>Rot</source>
            <translation>red</translation>
        </message>
        <message>
            <source>Eins</source>
            <translation>one</translation>
        </message>
        <message>
            <source>Zwei</source>
            <translation>two</translation>
        </message>
        <message>
            <source>Drei</source>
            <translation>three</translation>
        </message>
        <message>
            <source>Vier</source>
            <translation>four</translation>
        </message>
    </context>
    <context>
        <name>ApplyCaptions</name>
        <message>
            <source>Benutzer</source>
            <translation>Users</translation>
        </message>
        <message>
            <source>Einstellungen</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Einzelstatistik</source>
            <translation>Single statistics</translation>
        </message>
        <message>
            <source>Gesamtstatistik</source>
            <translation>Global statistics</translation>
        </message>
        <message>
            <source>Hilfe</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Ende</source>
            <translation>Quit</translation>
        </message>
    </context>
    <context>
        <name>THaupt</name>
        <message>
            <source>WICHTIGER HINWEIS:

Dieses Programm benötigt eine Windows-Farbtiefe von mindestens 15 Bit (32000 Farben).
Ihr System ist momentan nur für die Darstellung von %1 Farben konfiguriert.

Bitte erhöhen Sie die Farbtiefe von Windows über "Systemsteuerung/Anzeige".
Das Programm wird bis dahin in Fehlfarben dargestellt.</source>
            <translation>IMPORTANT:

This program need a desktop color depth of at lease 15 bit (32000 colors).
You system currently supports %1 colors.

Please increase the color depth by using 'control panel/display'.
Until then the program will display wrong colors.</translation>
        </message>
    </context>
    <context>
        <name>TOptionenDialog</name>
        <message>
            <source>Optionen</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>Joystick verwenden</source>
            <translation>Use Joystick</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>DataFolder</name>
        <message>
            <source>Der eingestellte Datenordner
%1
fehlt oder kann nicht beschrieben werden.

Tavok verwendet stattdessen den Ordner
%2</source>
            <translation>The data folder that is set up
%1
is missing or cannot be written.

Tavok uses this folder instead:
%2</translation>
        </message>
        <message>
            <source>Der Dokumente-Ordner
%1
fehlt oder kann nicht beschrieben werden.

Tavok verwendet stattdessen den Ordner
%2</source>
            <translation>The documents folder
%1
is missing or cannot be written.

Tavok uses this folder instead:
%2</translation>
        </message>
    </context>
    <context>
        <name>OptionsSteps</name>
        <message>
            <source>Die Einstellungen konnten nicht gespeichert werden.</source>
            <translation>The settings could not be saved.</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
    </context>
</TS>
