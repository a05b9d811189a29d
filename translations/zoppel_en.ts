<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>GameCommandLine</name>
    <message>
        <source>„/ns“ gilt nur als erstes Argument.</source>
        <translation>“/ns” counts only as the first argument.</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>„%1“ ist weder „%2“ noch „%3“ noch „%4“; es gilt „%5“.</source>
        <translation>“%1” is neither “%2” nor “%3” nor “%4”; “%5” is used.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>wie der Desktop</source>
        <translation>as the desktop</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <translation>takes effect at the next start</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Die Option „%1“ gibt es nicht.</source>
        <translation>There is no option “%1”.</translation>
    </message>
    <message>
        <source>Mit „%1“ ohne eine Option davor weiß das Programm nichts anzufangen.</source>
        <translation>The program does not know what to do with “%1” without an option before it.</translation>
    </message>
</context>
</TS>
