<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
    <context>
        <name>TGesamtstatistikDialog</name>
        <message>
            <source>Statistik</source>
            <translation>statistics</translation>
        </message>
        <message>
            <source>Schließen</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Drucken</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>Gesamtstatisik</source>
            <translation>Overall statistics</translation>
        </message>
        <message>
            <source>Tagesstatistik</source>
            <translation>Today's statistic</translation>
        </message>
        <message>
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Graph</source>
            <translation>Chart</translation>
        </message>
        <message>
            <source>Nr.</source>
            <translation>#</translation>
        </message>
        <message>
            <source>Datum</source>
            <translation>date</translation>
        </message>
        <message>
            <source>Übungstyp</source>
            <translation>type</translation>
        </message>
        <message>
            <source>Anzahl</source>
            <translation>rounds</translation>
        </message>
        <message>
            <source>Richtig</source>
            <translation>correct</translation>
        </message>
        <message>
            <source>Mittelw.</source>
            <translation>aver.val.</translation>
        </message>
        <message>
            <source>St.-Abw.</source>
            <translation>deviat.</translation>
        </message>
        <message>
            <source>Falsch</source>
            <translation>incor.</translation>
        </message>
        <message>
            <source>Interf.</source>
            <translation>interf.</translation>
        </message>
        <message>
            <source>Soll die Statistik gedruckt werden?</source>
            <translation>Do you want to print the statistics?</translation>
        </message>
        <message>
            <source>Die Druckdatenbank kann nicht generiert werden!</source>
            <translation>The print file could not be created.</translation>
        </message>
        <message>
            <source>Fehler</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Die Statistik wurde gedruckt.</source>
            <translation>The statistic has been printed.</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Die Statistik konnte nicht gedruckt werden.</source>
            <translation>The statistics could not be printed.</translation>
        </message>
        <message>
            <source>Die Druckdatenbank wird gerade an einem anderen Arbeitsplatz gedruckt. Bitte versuchen Sie es gleich noch einmal.</source>
            <translation>The print file is being printed at another workstation just now. Please try again in a moment.</translation>
        </message>
        <message>
            <source>Die Datei "%1" kann nicht gelesen werden.</source>
            <translation>The file "%1" cannot be read.</translation>
        </message>
    </context>
    <context>
        <name>GesamtstatistikbuttonClick</name>
        <message>
            <source>Es ist noch kein Benutzer angemeldet.</source>
            <translation>There is no user registered yet.</translation>
        </message>
        <message>
            <source>Es liegen noch keine Statistiken für den angemeldeten Benutzer vor.</source>
            <translation>There are no statistics for the registered user available yet.</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
    </context>
    <context>
        <name>TGesamtReport</name>
        <message>
            <source>Datum</source>
            <translation>date</translation>
        </message>
        <message>
            <source>Übungstyp</source>
            <translation>type of ex.</translation>
        </message>
        <message>
            <source>Anzahl</source>
            <translation>rounds</translation>
        </message>
        <message>
            <source>Richtig</source>
            <translation>correct</translation>
        </message>
        <message>
            <source>Mittelw.</source>
            <translation>average</translation>
        </message>
        <message>
            <source>St.-Abw.</source>
            <translation>st.-dev.</translation>
        </message>
        <message>
            <source>Falsch</source>
            <translation>incorrect</translation>
        </message>
    </context>
    <context>
        <name>TFilterDialog</name>
        <message>
            <source>Graph</source>
            <translation>Chart</translation>
        </message>
        <message>
            <source>1. Übungstyp:</source>
            <translation>1. Type of exercise:</translation>
        </message>
        <message>
            <source>2. Grafik:</source>
            <translation>2. Graphics:</translation>
        </message>
        <message>
            <source>Anzeigen</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Mittelwert</source>
            <translation>Average value</translation>
        </message>
        <message>
            <source>Abweichung</source>
            <translation>Deviation</translation>
        </message>
        <message>
            <source>Für diese Auswahl liegen keine Daten vor.</source>
            <translation>No data available for this selection.</translation>
        </message>
        <message>
            <source>Schließen</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Drucken</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>alle</source>
            <translation>all</translation>
        </message>
        <message>
            <source>Soll die Grafik gedruckt werden?</source>
            <translation>Do you want to print the chart?</translation>
        </message>
        <message>
            <source>Die Grafik konnte nicht gedruckt werden.</source>
            <translation>The chart could not be printed.</translation>
        </message>
    </context>
    <context>
        <name>PrintOutcomeMessage</name>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Fehler</source>
            <translation>Error</translation>
        </message>
    </context>
</TS>
