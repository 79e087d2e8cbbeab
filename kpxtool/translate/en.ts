<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>KpxBuilder</name>
    <message>
        <source>14变量文件%1只有%2字节，缺少最高页面字段，未生成KPX文件！</source>
        <translation>The 14 variable file %1 has only %2 bytes and no highest page field; no KPX file was written.</translation>
    </message>
    <message>
        <source>第%1页的数据块起始于第%2字节，超出KPX页面索引可描述的范围（16777215），未生成KPX文件！</source>
        <translation>The block of page %1 would start at byte %2, beyond what the KPX page index can describe (16777215); no KPX file was written.</translation>
    </message>
</context>
<context>
    <name>kpxtool::InputProblem</name>
    <message>
        <source>尚未选择%1。</source>
        <translation>No %1 is chosen.</translation>
    </message>
    <message>
        <source>找不到%1：
%2</source>
        <translation>The %1 was not found:
%2</translation>
    </message>
    <message>
        <source>无法读取%1：
%2
（%3）</source>
        <translation>The %1 cannot be read:
%2
(%3)</translation>
    </message>
    <message>
        <source>请用“%1”选择文件，或取消勾选“%2”，不带此文件生成。</source>
        <translation>Choose one with “%1”, or untick “%2” to create the KPX file without it.</translation>
    </message>
</context>
<context>
    <name>kpxtool::MainWindow</name>
    <message>
        <source>KPX生成</source>
        <translation>KPX Tool</translation>
    </message>
    <message>
        <source>KPX工具</source>
        <translation>KPX Tool</translation>
    </message>
    <message>
        <source>触控与变量文件 (*bin)</source>
        <translation>Touch and variable files (*bin)</translation>
    </message>
    <message>
        <source>文件夹选择</source>
        <translation>Folder select</translation>
    </message>
    <message>
        <source>13触控文件是否存在</source>
        <translation>13 touch file exists</translation>
    </message>
    <message>
        <source>打开13触控文件</source>
        <translation>open 13 touch file</translation>
    </message>
    <message>
        <source>14变量文件是否存在</source>
        <translation>14 variable file exists</translation>
    </message>
    <message>
        <source>打开14变量文件</source>
        <translation>open 14 variable file</translation>
    </message>
    <message>
        <source>上电启动页面设置</source>
        <translation>Power on to launch page Settings</translation>
    </message>
    <message>
        <source>页面文件ID（RPL）</source>
        <translation>pagefile ID (RPL)</translation>
    </message>
    <message>
        <source>启动页面ID</source>
        <translation>launch page ID</translation>
    </message>
    <message>
        <source>触控伴音文件（ZVA）ID</source>
        <translation>Touch Audio file</translation>
    </message>
    <message>
        <source>蜂鸣器伴音</source>
        <translation>buzzer sounds</translation>
    </message>
    <message>
        <source>扬声器伴音</source>
        <translation>Speaker sound</translation>
    </message>
    <message>
        <source>静音模式</source>
        <translation>silent mode</translation>
    </message>
    <message>
        <source>伴音文件ID（ZVA）</source>
        <translation>Audio file ID(ZVA)</translation>
    </message>
    <message>
        <source>伴音ID</source>
        <translation>Audio ID</translation>
    </message>
    <message>
        <source>生成KPX文件</source>
        <translation>create KPX file</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>13文件未找到！</source>
        <translation>13 file no find</translation>
    </message>
    <message>
        <source>14文件未找到！</source>
        <translation>14 file no find</translation>
    </message>
    <message>
        <source>KPX文件生成完成！</source>
        <translation>create KPX file ok</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>KPX文件%1写入失败：%2</source>
        <translation>Cannot write the KPX file %1: %2</translation>
    </message>
    <message>
        <source>打开13触控文件(&amp;T)</source>
        <translation>Open 13 &amp;touch file</translation>
    </message>
    <message>
        <source>打开14变量文件(&amp;V)</source>
        <translation>Open 14 &amp;variable file</translation>
    </message>
    <message>
        <source>13触控文件</source>
        <translation>13 touch file</translation>
    </message>
    <message>
        <source>14变量文件</source>
        <translation>14 variable file</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>KPX工具 %1

生成Lumo显示模块的启动配置文件（*.KPX）。

图标与标题图片由本项目自己的绘图程序（scripts/make-icons.cpp）绘制，与程序一同发布，不含第三方图标，也不受第三方许可约束。</source>
        <translation>KPX Tool %1

Makes the start-up configuration files (*.KPX) of Lumo display modules.

The icons and title images were drawn for this project by its own drawing program (scripts/make-icons.cpp) and ship with the program; they contain no third-party icons and come under no third-party licence.</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>KPX工具</source>
        <translation>KPX Tool</translation>
    </message>
</context>
</TS>
