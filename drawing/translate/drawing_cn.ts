<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DrawingText</name>
    <message>
        <source>Item at (%1, %2)</source>
        <translation>位于 (%1, %2) 的图形</translation>
    </message>
    <message>
        <source>Undo Add %1</source>
        <translation>撤销添加 %1</translation>
    </message>
    <message>
        <source>Redo Add %1</source>
        <translation>重做添加 %1</translation>
    </message>
    <message>
        <source>Undo Delete %1</source>
        <translation>撤销删除 %1 个图形</translation>
    </message>
    <message>
        <source>Redo Delete %1</source>
        <translation>重做删除 %1 个图形</translation>
    </message>
    <message>
        <source>Undo Move %1,%2</source>
        <translation>撤销移动 %1,%2</translation>
    </message>
    <message>
        <source>Redo Move %1,%2</source>
        <translation>重做移动 %1,%2</translation>
    </message>
    <message>
        <source>Undo Resize %1,%2 ,handle:%3</source>
        <translation>撤销缩放 %1,%2，控制点：%3</translation>
    </message>
    <message>
        <source>Redo Resize %1,%2 ,handle:%3</source>
        <translation>重做缩放 %1,%2，控制点：%3</translation>
    </message>
    <message>
        <source> mergeWith Resize %1,%2,%3,%4</source>
        <translation> 连续缩放 %1,%2，控制点：%3，翻转后：%4</translation>
    </message>
    <message>
        <source>Undo Control %1,%2</source>
        <translation>撤销调整控制点 %1,%2</translation>
    </message>
    <message>
        <source>Redo Control %1,%2</source>
        <translation>重做调整控制点 %1,%2</translation>
    </message>
    <message>
        <source> mergeWith Control %1,%2,%3</source>
        <translation> 连续调整控制点 %1,%2，控制点：%3</translation>
    </message>
    <message>
        <source>Undo Rotate %1</source>
        <translation>撤销旋转 %1</translation>
    </message>
    <message>
        <source>Redo Rotate %1</source>
        <translation>重做旋转 %1</translation>
    </message>
    <message>
        <source>Undo Group %1</source>
        <translation>撤销组合 %1 个图形</translation>
    </message>
    <message>
        <source>Redo Group %1</source>
        <translation>重做组合 %1 个图形</translation>
    </message>
    <message>
        <source>Undo UnGroup %1</source>
        <translation>撤销取消组合 %1 个图形</translation>
    </message>
    <message>
        <source>Redo UnGroup %1</source>
        <translation>重做取消组合 %1 个图形</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
</context>
</TS>
