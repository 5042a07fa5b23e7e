<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
    <context>
        <name>RunController</name>
        <message>
            <source>Eine statistische Auswertung erfolgt erst, wenn mindestens 8 Durchgänge durchlaufen wurden.</source>
            <translation>You will have to pass at least 8 rounds for a statistic analysis.</translation>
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
</TS>
