<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>probe</name>
    <message>
        <source>language</source>
        <translation>zh_Hans</translation>
    </message>
</context>
</TS>
