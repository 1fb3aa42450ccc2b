<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Sample</name>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message numerus="yes">
        <source>%n service</source>
        <comment>%n services</comment>
        <translation>
            <numerusform>%n Programm</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
