<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
</TS>
