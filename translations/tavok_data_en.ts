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
</TS>
