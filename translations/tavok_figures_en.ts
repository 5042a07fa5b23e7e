<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
    <context>
        <name>TEinzelstatistikDialog</name>
        <message>
            <source>Alle</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Richtige</source>
            <translation>Correct</translation>
        </message>
        <message>
            <source>Mittelwert</source>
            <translation>Average value</translation>
        </message>
        <message>
            <source>Standardabw.</source>
            <translation>Stand.dev.</translation>
        </message>
        <message>
            <source>Falsche</source>
            <translation>Incorrect</translation>
        </message>
        <message>
            <source>Interferenz</source>
            <translation>Interference</translation>
        </message>
        <message>
            <source>Eliminierte</source>
            <translation>Eliminated</translation>
        </message>
        <message>
            <source>Statistik</source>
            <translation>Statistics</translation>
        </message>
        <message>
            <source>Drucken</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Schließen</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Soll die Statistik gedruckt werden?</source>
            <translation>Do you want to print the statistics?</translation>
        </message>
        <message>
            <source>Die Statistik wurde gedruckt.</source>
            <translation>The statistics have been printed.</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Die Statistik konnte nicht gedruckt werden.</source>
            <translation>The statistics could not be printed.</translation>
        </message>
    </context>
    <context>
        <name>ApplyCaptions</name>
        <message>
            <source>Alle</source>
            <translation>all</translation>
        </message>
        <message>
            <source>Richtige</source>
            <translation>correct</translation>
        </message>
        <message>
            <source>Mittelwert</source>
            <translation>average value</translation>
        </message>
        <message>
            <source>Standardabw.</source>
            <translation>stand.dev.</translation>
        </message>
        <message>
            <source>Falsche</source>
            <translation>incorrect</translation>
        </message>
        <message>
            <source>Interferenz</source>
            <translation>interference</translation>
        </message>
        <message>
            <source>Eliminierte</source>
            <translation>eliminated</translation>
        </message>
    </context>
    <context>
        <name>THilfeDialog</name>
        <message>
            <source>Schließen</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Hilfe</source>
            <translation>Help</translation>
        </message>
    </context>
    <context>
        <name>ReportPrinter</name>
        <message>
            <source>Es ist kein Drucker eingerichtet. Die Seite wurde als PDF-Datei gespeichert:
%1</source>
            <translation>No printer is set up. The page has been saved as a PDF file:
%1</translation>
        </message>
        <message>
            <source>Es ist kein Drucker eingerichtet. Die %1 Seiten wurden als PDF-Datei gespeichert:
%2</source>
            <translation>No printer is set up. The %1 pages have been saved as a PDF file:
%2</translation>
        </message>
    </context>
    <context>
        <name>THaupt</name>
        <message>
            <source>Der aktuelle Benutzer hat noch keinen Durchgang absolviert.</source>
            <translation>The registered user has not yet passed a round.</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
    </context>
</TS>
