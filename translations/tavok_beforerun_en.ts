<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Info</translation>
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
</TS>
