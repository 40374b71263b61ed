<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>probe</name>
    <message>
        <source>language</source>
        <translation>pt_BR</translation>
    </message>
</context>
</TS>
