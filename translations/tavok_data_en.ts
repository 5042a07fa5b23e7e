<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
    <context>
        <name>UserStatisticsFile</name>
        <message>
            <source>Datenfehler</source>
            <translation>File error</translation>
        </message>
        <message>
            <source>Keine Daten vorhanden</source>
            <translation>No data available</translation>
        </message>
        <message>
            <source>Unbekannt</source>
            <translation>Unknown</translation>
        </message>
    </context>
    <context>
        <name>TDaten</name>
        <message>
            <source>Fehler beim Einlesen der Grafiken bzw. Sounds.</source>
            <translation>Error reading graphic and/or sound files.</translation>
        </message>
    </context>
    <context>
        <name>FileError</name>
        <message>
            <source>"%1" ist nicht vorhanden.</source>
            <translation>"%1" does not exist.</translation>
        </message>
        <message>
            <source>"%1" ist bereits vorhanden.</source>
            <translation>"%1" already exists.</translation>
        </message>
        <message>
            <source>"%1" ist eine Verknüpfung. Tavok folgt im Datenordner keiner Verknüpfung.</source>
            <translation>"%1" is a link. Tavok follows no links in the data folder.</translation>
        </message>
        <message>
            <source>"%1" ist ein Ordner und keine Datei.</source>
            <translation>"%1" is a folder, not a file.</translation>
        </message>
        <message>
            <source>"%1" ist keine gewöhnliche Datei.</source>
            <translation>"%1" is not an ordinary file.</translation>
        </message>
        <message>
            <source>"%1" ist kein Ordner.</source>
            <translation>"%1" is not a folder.</translation>
        </message>
        <message>
            <source>"%1" wurde inzwischen ersetzt, verschoben oder geändert.</source>
            <translation>"%1" has been replaced, moved or changed meanwhile.</translation>
        </message>
        <message>
            <source>Für "%1" fehlt die Berechtigung.</source>
            <translation>No permission for "%1".</translation>
        </message>
        <message>
            <source>Auf dem Datenträger von "%1" ist kein Platz mehr.</source>
            <translation>There is no space left on the disk of "%1".</translation>
        </message>
        <message>
            <source>"%1" ist zu groß.</source>
            <translation>"%1" is too large.</translation>
        </message>
        <message>
            <source>Fehler bei "%1" (%2).</source>
            <translation>Error with "%1" (%2).</translation>
        </message>
    </context>
</TS>
