<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        </message>
        <message>
            <source>Fehler beim Anlegen des Benutzers.</source>
            <translation>Error creating a new user profile.</translation>
        </message>
        <message>
            <source>Fehler beim Anlegen des Ordners.</source>
            <translation>Error creating a new folder.</translation>
        </message>
        <message>
            <source>Soll der Benutzer %1 wirklich gelöscht werden?</source>
            <translation>Do you really want to delete the user %1?</translation>
        </message>
        <message>
            <source>Die Benutzerdatei wird gerade an einem anderen Arbeitsplatz geschrieben. Es wurde nichts geändert; bitte versuchen Sie es gleich noch einmal.</source>
            <translation>The user file is being written at another workstation just now. Nothing has been changed; please try again in a moment.</translation>
        </message>
        <message>
            <source>Der Benutzer %1 ist im Ordner "%2" nicht mehr vorhanden.</source>
            <translation>The user %1 no longer exists in the folder "%2".</translation>
        </message>
        <message>
            <source>"%1" liegt nicht im Datenordner oder ist ein Verweis auf einen anderen Ort. Tavok verwendet es nicht; es wurde nichts geändert.</source>
            <translation>"%1" is not inside the data folder or is a link to another place. Tavok does not use it; nothing has been changed.</translation>
        </message>
        <message>
            <source>Der Benutzer %1 wurde nicht gelöscht.</source>
            <translation>The user %1 has not been deleted.</translation>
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
        <name>ExerciseFlowController</name>
        <message>
            <source>Es ist noch kein Benutzer angemeldet. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, damit die Daten gespeichert werden können?</source>
            <translation>There is no user registered yet. Do you want to register a user now so that the results can be saved?</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Der aktuelle Benutzer hat noch keinen Durchgang absolviert.</source>
            <translation>The registered user has not yet passed a round.</translation>
        </message>
        <message>
            <source>Die Datei "%1" wurde geöffnet.</source>
            <translation>The file "%1" has been opened.</translation>
        </message>
    </context>
    <context>
        <name>KeptRuns</name>
        <message>
            <source>Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) des Benutzers "%5" ist noch nicht gespeichert. Soll er jetzt in der Datei "%5" gespeichert werden?</source>
            <translation>The run of %1 at %2 (%3, %4 rounds) of the user "%5" has not been saved yet. Save it in the file "%5" now?</translation>
        </message>
        <message>
            <source>Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) gehört noch zu keinem Benutzer. Soll er in der Datei "%5" gespeichert werden?</source>
            <translation>The run of %1 at %2 (%3, %4 rounds) does not belong to any user yet. Save it in the file "%5"?</translation>
        </message>
        <message>
            <source>Der Durchgang vom %1 um %2 Uhr (%3, %4 Durchgänge) gehört noch zu keinem Benutzer. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen, damit er gespeichert werden kann?</source>
            <translation>The run of %1 at %2 (%3, %4 rounds) does not belong to any user yet. Do you want to register a user now so that it can be saved?</translation>
        </message>
        <message>
            <source>Soll der Durchgang vom %1 um %2 Uhr verworfen werden? Mit "Nein" bleibt er erhalten und wird später wieder angeboten.</source>
            <translation>Discard the run of %1 at %2? With "No" it is kept and offered again later.</translation>
        </message>
        <message>
            <source>Soll der Durchgang vom %1 um %2 Uhr verworfen und Tavok beendet werden? Mit "Nein" bleibt Tavok geöffnet.</source>
            <translation>Discard the run of %1 at %2 and quit Tavok? With "No" Tavok stays open.</translation>
        </message>
        <message>
            <source>Die Datei "%1" wurde ersetzt oder neu angelegt, seit der Benutzer geöffnet wurde. Soll der Durchgang vom %2 um %3 Uhr trotzdem in ihr gespeichert werden?</source>
            <translation>The file "%1" has been replaced or created anew since the user was opened. Save the run of %2 at %3 in it all the same?</translation>
        </message>
        <message>
            <source>Die Statistik wurde nicht gespeichert: Die Datei des Benutzers wird gerade an einem anderen Arbeitsplatz geschrieben. Der Durchgang bleibt erhalten; die Einzelstatistik speichert ihn erneut.</source>
            <translation>The statistics have not been saved: the user's file is being written at another workstation just now. The run is kept; the single statistics save it again.</translation>
        </message>
        <message>
            <source>Fehler beim Speichern der Statistik.</source>
            <translation>Error saving the statistics.</translation>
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
</TS>
