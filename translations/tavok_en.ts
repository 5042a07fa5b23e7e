<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
    <name>ExerciseFlowController</name>
    <message>
        <source>Es ist noch kein Benutzer angemeldet. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, damit die Daten gespeichert werden können?</source>
        <translation>There is no user registered yet. Do you want to register a user now so that the results can be saved?</translation>
        <extra-message-box>8 yes-no</extra-message-box>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Der aktuelle Benutzer hat noch keinen Durchgang absolviert.</source>
        <translation>The registered user has not yet passed a round.</translation>
        <extra-message-box>4 ok</extra-message-box>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geöffnet.</source>
        <translation>The file &quot;%1&quot; has been opened.</translation>
        <extra-message-box>6 ok name</extra-message-box>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>&quot;%1&quot; ist nicht vorhanden.</source>
        <translation>&quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist bereits vorhanden.</source>
        <translation>&quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist eine Verknüpfung. Tavok folgt im Datenordner keiner Verknüpfung.</source>
        <translation>&quot;%1&quot; is a link. Tavok follows no links in the data folder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner und keine Datei.</source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei.</source>
        <translation>&quot;%1&quot; is not an ordinary file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde inzwischen ersetzt, verschoben oder geändert.</source>
        <translation>&quot;%1&quot; has been replaced, moved or changed meanwhile.</translation>
    </message>
    <message>
        <source>Für &quot;%1&quot; fehlt die Berechtigung.</source>
        <translation>No permission for &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger von &quot;%1&quot; ist kein Platz mehr.</source>
        <translation>There is no space left on the disk of &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist zu groß.</source>
        <translation>&quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>Fehler bei &quot;%1&quot; (%2).</source>
        <translation>Error with &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>GesamtstatistikbuttonClick</name>
    <message>
        <source>Es ist noch kein Benutzer angemeldet.</source>
        <translation>There is no user registered yet.</translation>
        <extra-message-box>4 ok</extra-message-box>
    </message>
    <message>
        <source>Es liegen noch keine Statistiken für den angemeldeten Benutzer vor.</source>
        <translation>There are no statistics for the registered user available yet.</translation>
        <extra-message-box>4 ok</extra-message-box>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>KeptRuns</name>
    <message>
        <source>Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) des Benutzers &quot;%5&quot; ist noch nicht gespeichert. Soll er jetzt in der Datei &quot;%5&quot; gespeichert werden?</source>
        <translation>The run of %1 at %2 (%3, %4 rounds) of the user &quot;%5&quot; has not been saved yet. Save it in the file &quot;%5&quot; now?</translation>
        <extra-message-box>8 yes-no date time type count name</extra-message-box>
    </message>
    <message>
        <source>Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) gehört noch zu keinem Benutzer. Soll er in der Datei &quot;%5&quot; gespeichert werden?</source>
        <translation>The run of %1 at %2 (%3, %4 rounds) does not belong to any user yet. Save it in the file &quot;%5&quot;?</translation>
        <extra-message-box>8 yes-no date time type count name</extra-message-box>
    </message>
    <message>
        <source>Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) gehört noch zu keinem Benutzer. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, damit er gespeichert werden kann?</source>
        <translation>The run of %1 at %2 (%3, %4 rounds) does not belong to any user yet. Do you want to register a user now so that it can be saved?</translation>
        <extra-message-box>8 yes-no date time type count</extra-message-box>
    </message>
    <message>
        <source>Soll der Durchgang vom %1 um %2 Uhr verworfen werden? Mit &quot;Nein&quot; bleibt er erhalten und wird später wieder angeboten.</source>
        <translation>Discard the run of %1 at %2? With &quot;No&quot; it is kept and offered again later.</translation>
        <extra-message-box>8 yes-no date time</extra-message-box>
    </message>
    <message>
        <source>Soll der Durchgang vom %1 um %2 Uhr verworfen und Tavok beendet werden? Mit &quot;Nein&quot; bleibt Tavok geöffnet.</source>
        <translation>Discard the run of %1 at %2 and quit Tavok? With &quot;No&quot; Tavok stays open.</translation>
        <extra-message-box>8 yes-no date time</extra-message-box>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde ersetzt oder neu angelegt, seit der Benutzer geöffnet wurde. Soll der Durchgang vom %2 um %3 Uhr trotzdem in ihr gespeichert werden?</source>
        <translation>The file &quot;%1&quot; has been replaced or created anew since the user was opened. Save the run of %2 at %3 in it all the same?</translation>
        <extra-message-box>8 yes-no name date time</extra-message-box>
    </message>
    <message>
        <source>Die Statistik wurde nicht gespeichert: Die Datei des Benutzers wird gerade an einem anderen Arbeitsplatz geschrieben. Der Durchgang bleibt erhalten; die Einzelstatistik speichert ihn erneut.</source>
        <translation>The statistics have not been saved: the user&apos;s file is being written at another workstation just now. The run is kept; the single statistics save it again.</translation>
        <extra-message-box>6 ok</extra-message-box>
    </message>
    <message>
        <source>Fehler beim Speichern der Statistik.</source>
        <translation>Error saving the statistics.</translation>
        <extra-message-box>4 ok</extra-message-box>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <comment>caption of a question about saving</comment>
        <translation>info</translation>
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
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die Seite wurde als PDF-Datei gespeichert:
%1</source>
        <translation>No printer is set up. The page has been saved as a PDF file:
%1</translation>
        <extra-message-box>6 ok pdf</extra-message-box>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet. Die %1 Seiten wurden als PDF-Datei gespeichert:
%2</source>
        <translation>No printer is set up. The %1 pages have been saved as a PDF file:
%2</translation>
        <extra-message-box>6 ok pages pdf</extra-message-box>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Eine statistische Auswertung erfolgt erst, wenn mindestens 8 Durchgänge durchlaufen wurden.</source>
        <translation>You will have to pass at least 8 rounds for a statistic analysis.</translation>
        <extra-message-box>4 ok</extra-message-box>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>version </translation>
    </message>
    <message>
        <source>Variabler Rahmen</source>
        <translation>variable frame</translation>
    </message>
    <message>
        <source>Fester Rahmen</source>
        <translation>steady frame</translation>
    </message>
</context>
<context>
    <name>RunTypeText</name>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>TBenutzerDialog</name>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Ordner:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Benutzer:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Neuer Ordner</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Benutzer aus der Liste oder legen Sie einen neuen Benutzer an.</source>
        <translation>Please choose a user from the list or create a new user profile.</translation>
        <extra-message-box>6 ok</extra-message-box>
    </message>
    <message>
        <source>Fehler beim Anlegen des Benutzers.</source>
        <translation>Error creating a new user profile.</translation>
        <extra-message-box>6 ok</extra-message-box>
    </message>
    <message>
        <source>Fehler beim Anlegen des Ordners.</source>
        <translation>Error creating a new folder.</translation>
        <extra-message-box>6 ok</extra-message-box>
    </message>
    <message>
        <source>Soll der Benutzer %1 wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the user %1?</translation>
        <extra-message-box>6 yes-no name</extra-message-box>
    </message>
    <message>
        <source>Die Benutzerdatei wird gerade an einem anderen Arbeitsplatz geschrieben. Es wurde nichts geändert; bitte versuchen Sie es gleich noch einmal.</source>
        <translation>The user file is being written at another workstation just now. Nothing has been changed; please try again in a moment.</translation>
        <extra-message-box>6 ok</extra-message-box>
    </message>
    <message>
        <source>Der Benutzer %1 ist im Ordner &quot;%2&quot; nicht mehr vorhanden.</source>
        <translation>The user %1 no longer exists in the folder &quot;%2&quot;.</translation>
        <extra-message-box>6 ok name folder</extra-message-box>
    </message>
    <message>
        <source>Der Benutzer %1 wurde nicht gelöscht.</source>
        <translation>The user %1 has not been deleted.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; liegt nicht im Datenordner oder ist ein Verweis auf einen anderen Ort. Tavok verwendet es nicht; es wurde nichts geändert.</source>
        <translation>&quot;%1&quot; is not inside the data folder or is a link to another place. Tavok does not use it; nothing has been changed.</translation>
        <extra-message-box>6 ok file</extra-message-box>
    </message>
</context>
<context>
    <name>TBeschreibungDialog</name>
    <message>
        <source>In der Mitte erscheint eine FARBE.</source>
        <translation>A COLOR will appear in the center.</translation>
    </message>
    <message>
        <source>Bewegen Sie diese Farbe so rasch wie möglich zur passenden Farbe.</source>
        <translation>Move the color to the matching color as fast as possible.</translation>
    </message>
    <message>
        <source>FARBE zu FARBE</source>
        <translation>COLOR to COLOR</translation>
    </message>
    <message>
        <source>In der Mitte erscheint ein WORT.</source>
        <translation>A WORD will appear in the center.</translation>
    </message>
    <message>
        <source>Bewegen Sie das Wort so rasch wie möglich zu der genannten Farbe.</source>
        <translation>Move the word to the named color as fast as possible.</translation>
    </message>
    <message>
        <source>WORT zur FARBE</source>
        <translation>WORD to COLOR</translation>
    </message>
    <message>
        <source>Achten Sie nur auf die Farbe des Wortes!</source>
        <translation>Just pay attention to the color of the word!</translation>
    </message>
    <message>
        <source>Bewegen Sie die Wortfarbe zur gezeigten Farbe.</source>
        <translation>Move the color of the word to the shown color.</translation>
    </message>
    <message>
        <source>Nicht auf den Wortinhalt reagieren!</source>
        <translation>Do not respond to the meaning of the word!</translation>
    </message>
    <message>
        <source>Achten Sie auf den Wortinhalt!</source>
        <translation>Just pay attention to the meaning of the word!</translation>
    </message>
    <message>
        <source>Bewegen Sie das Wort zur genannten Farbe.</source>
        <translation>Move the word to the mentioned color.</translation>
    </message>
    <message>
        <source>Nicht auf die Schriftfarbe reagieren!</source>
        <translation>Do not respond to the color of the font!</translation>
    </message>
    <message>
        <source>In der Mitte erscheint eine Zahl.</source>
        <translation>A digit will appear in the center.</translation>
    </message>
    <message>
        <source>Bewegen Sie diese Zahl so rasch wie möglich zur passenden Zahl.</source>
        <translation>Move the digit to the matching digit as fast as possible.</translation>
    </message>
    <message>
        <source>ZAHL zu ZAHL</source>
        <translation>DIGIT to DIGIT</translation>
    </message>
    <message>
        <source>In der Mitte erscheinen Punkte.</source>
        <translation>Dots will appear in the center.</translation>
    </message>
    <message>
        <source>Bewegen Sie richtige Anzahl (Menge) der Punkte zu der genannten Zahl.</source>
        <translation>Move the correct number (amount) to the matching digit as fast as possible.</translation>
    </message>
    <message>
        <source>ANZAHL zur ZAHL</source>
        <translation>NUMBER to DIGIT</translation>
    </message>
    <message>
        <source>In der Mitte erscheinen mehrere Zahlen.</source>
        <translation>Several digits will appear in the center.</translation>
    </message>
    <message>
        <source>Achten Sie nur auf die Anzahl der Zahlen!</source>
        <translation>Just pay attention to the number of digits!</translation>
    </message>
    <message>
        <source>Bewegen Sie genannte Menge zur richtigen Zahl.</source>
        <translation>Move the amount to the matching digit.</translation>
    </message>
    <message>
        <source>Nicht auf den Zahleninhalt reagieren!</source>
        <translation>Do not respond to the meaning of the digit!</translation>
    </message>
    <message>
        <source>Achten Sie nur auf die genannten Zahlen!</source>
        <translation>Just pay attention to the mentioned digits!</translation>
    </message>
    <message>
        <source>Bewegen Sie die Zahlen zur genannten Zahl.</source>
        <translation>Move the matching digit to the mentioned digit.</translation>
    </message>
    <message>
        <source>Nicht auf die Anzahl reagieren!</source>
        <translation>Do not respond to the numbers of digits!</translation>
    </message>
    <message>
        <source>Starten Sie über die Leertaste oder den Joystickknopf</source>
        <translation>Press the space bar or the joystick button to start</translation>
    </message>
    <message>
        <source>Starten Sie über die Leertaste</source>
        <translation>Press the space bar to start</translation>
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
        <extra-message-box>4 yes-no</extra-message-box>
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
        <extra-message-box>4 yes-no</extra-message-box>
    </message>
    <message>
        <source>Die Grafik konnte nicht gedruckt werden.</source>
        <translation>The chart could not be printed.</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht angezeigt werden: Eine Programmdatei fehlt oder ist beschädigt. Bitte installieren Sie Tavok neu.</source>
        <translation>The chart cannot be shown: a program file is missing or damaged. Please reinstall Tavok.</translation>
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
        <translation>Today&apos;s statistic</translation>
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
        <extra-message-box>4 yes-no</extra-message-box>
    </message>
    <message>
        <source>Die Druckdatenbank kann nicht generiert werden!</source>
        <translation>The print file could not be created.</translation>
        <extra-message-box>4 ok</extra-message-box>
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
        <extra-message-box>4 ok</extra-message-box>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; cannot be read.</translation>
        <extra-message-box>6 ok file</extra-message-box>
    </message>
</context>
<context>
    <name>THaupt</name>
    <message>
        <source>WICHTIGER HINWEIS:

Dieses Programm benötigt eine Windows-Farbtiefe von mindestens 15 Bit (32000 Farben).
Ihr System ist momentan nur für die Darstellung von %1 Farben konfiguriert.

Bitte erhöhen Sie die Farbtiefe von Windows über &quot;Systemsteuerung/Anzeige&quot;.
Das Programm wird bis dahin in Fehlfarben dargestellt.</source>
        <translation>IMPORTANT:

This program need a desktop color depth of at lease 15 bit (32000 colors).
You system currently supports %1 colors.

Please increase the color depth by using &apos;control panel/display&apos;.
Until then the program will display wrong colors.</translation>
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
    <name>TMeldungDialog</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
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
    <name>TParameterDialog</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Antwort:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Zeitvorgabe:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Anzahl Durchgänge:</source>
        <translation>Rounds:</translation>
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
        <source>Fest</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>random</translation>
    </message>
    <message>
        <source>optisch</source>
        <translation>optical</translation>
    </message>
    <message>
        <source>akustisch</source>
        <translation>acoustic</translation>
    </message>
    <message>
        <source>Die Anzahl der Durchgänge wurde auf einen durch 4 teilbaren Wert korrigiert.</source>
        <translation>The number of rounds was corrected to a value that can be devided by 4.</translation>
        <extra-message-box>6 ok</extra-message-box>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>TTextEingabeDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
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
</TS>
