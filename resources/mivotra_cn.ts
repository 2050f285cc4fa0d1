<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>Dialog</name>
    <message>
        <location filename="../forms/dialog.ui"/>
        <source>凹凸</source>
        <translation>Raising and dropping</translation>
    </message>
</context>
</TS>
