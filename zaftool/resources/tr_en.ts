<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>zaftool::DlgNewPro</name>
    <message>
        <source>已有工程目录</source>
        <translation>existing folder</translation>
    </message>
    <message>
        <source>打开工程文件</source>
        <translation>open project</translation>
    </message>
    <message>
        <source>打开已有工程，请点击"已有工程目录"按钮</source>
        <translation>open project, click "existing folder" button</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>reminder</translation>
    </message>
    <message>
        <source>新工程目录</source>
        <translation>new folder</translation>
    </message>
    <message>
        <source>新建工程，请点击"新工程目录"按钮</source>
        <translation>new project,click "new folder" button</translation>
    </message>
    <message>
        <source>目录选择</source>
        <translation>path select</translation>
    </message>
    <message>
        <source>选择工程目录</source>
        <translation>select project folder</translation>
    </message>
    <message>
        <source>最近的工程：</source>
        <translation>recent projects:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1
（已不存在）</source>
        <translation>%1
(no longer there)</translation>
    </message>
    <message>
        <source>工程文件 %1 已不存在。</source>
        <translation>The project file %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Cannot write file %1:
%2.</translation>
    </message>
    <message>
        <source>rect</source>
        <translation>rect</translation>
    </message>
    <message>
        <source>roundrect</source>
        <translation>roundrect</translation>
    </message>
</context>
<context>
    <name>zaftool::FrmPropertyEdit</name>
    <message>
        <source>字符编辑</source>
        <translation>character edit</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>旋转中心点X：</source>
        <translation>Center of rotation X:</translation>
    </message>
    <message>
        <source>旋转中心点Y：</source>
        <translation>Center of rotation Y:</translation>
    </message>
    <message>
        <source>键值(0x)：</source>
        <translation>key(0x):</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>height:</translation>
    </message>
</context>
<context>
    <name>GraphicsRectItem</name>
    <message>
        <source>rect</source>
        <translation>rect</translation>
    </message>
    <message>
        <source>roundrect</source>
        <translation>roundrect</translation>
    </message>
</context>
<context>
    <name>zaftool::MainWindow</name>
    <message>
        <source>生成前检查</source>
        <translation>Check before generating</translation>
    </message>
    <message>
        <source>工程可以生成，但模块上的显示会有以下问题。双击一项可查看对应的字符。</source>
        <translation>The project can be generated, but the module will show these problems. Double-click one to see its characters.</translation>
    </message>
    <message>
        <source>仍然生成</source>
        <translation>Generate anyway</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Lumo图标字库工具 %1

把编号图片制成Lumo显示模块的图标字库文件（*.ZAF）。

图标与标题图片由本项目自己的绘图程序（scripts/make-icons.cpp）绘制，与程序一同发布，不含第三方图标，也不受第三方许可约束。</source>
        <translation>Lumo ZAF Tool %1

Turns numbered pictures into the icon-font files (*.ZAF) of Lumo display modules.

The icons and title images were drawn for this project by its own drawing program (scripts/make-icons.cpp) and ship with the program; they contain no third-party icons and come under no third-party licence.</translation>
    </message>
    <message>
        <source>      未选择工程</source>
        <translation>      no project</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;添加图片,建议使用黑色底,易于过滤背景&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add image, black background is recommended, easy to filter background&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>rect</source>
        <translation>rect</translation>
    </message>
    <message>
        <source>roundrect</source>
        <translation>roundrect</translation>
    </message>
    <message>
        <source>secury</source>
        <translation>secury</translation>
    </message>
    <message>
        <source>size</source>
        <translation>size</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>align up</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>align down</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>close</translation>
    </message>
    <message>
        <source>创建工程文件夹</source>
        <translation>create project folder</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>delete picture</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>加密模式</source>
        <translation>encrypt</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>undo</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>save as</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>align right</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>merge</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>vertical center</translation>
    </message>
    <message>
        <source>垂直等距</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>字体编号</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>字符编辑</source>
        <translation>character edit</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>align left</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>open</translation>
    </message>
    <message>
        <source>打开了%1张图片</source>
        <translation>open %1 pictures</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>scan</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>remind</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>zoomin</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>new</translation>
    </message>
    <message>
        <source>旋转中心点X：</source>
        <translation>Center of rotation X:</translation>
    </message>
    <message>
        <source>旋转中心点Y：</source>
        <translation>Center of rotation Y:</translation>
    </message>
    <message>
        <source>最前</source>
        <translation>bringToFront</translation>
    </message>
    <message>
        <source>最后</source>
        <translation>sendToBack</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>maximize</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>minimize</translation>
    </message>
    <message>
        <source>未选择图片</source>
        <translation>Unselected image</translation>
    </message>
    <message>
        <source>未选择字符</source>
        <translation>Unselected character</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>horizontal center</translation>
    </message>
    <message>
        <source>水平等距</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>添加标准字体</source>
        <translation>add stand font</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>generate</translation>
    </message>
    <message>
        <source>相等</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>等宽</source>
        <translation>width</translation>
    </message>
    <message>
        <source>等高</source>
        <translation>height</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>zoomout</translation>
    </message>
    <message>
        <source>背景过滤强度</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>设置旋转点</source>
        <translation>Set rotation points</translation>
    </message>
    <message>
        <source>Lumo图标字库工具-v1.11</source>
        <translation>LUMO ZAF Tool-v1.11</translation>
    </message>
    <message>
        <source>选择工具</source>
        <translation>select</translation>
    </message>
    <message>
        <source>选择过多字符</source>
        <translation>Select too many characters</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>redo</translation>
    </message>
    <message>
        <source>键值(0x)：</source>
        <translation>key(0x):</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>height:</translation>
    </message>
    <message>
        <source>工程 %1 有未保存的修改，是否保存？</source>
        <translation>The project %1 has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>工程文件 %1 已不存在，已从最近的工程中删除。</source>
        <translation>The project file %1 no longer exists; it has been removed from the recent projects.</translation>
    </message>
    <message>
        <source>停止添加</source>
        <translation>Stop adding</translation>
    </message>
    <message>
        <source>最近的工程</source>
        <translation>recent projects</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>fit page</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>select all</translation>
    </message>
    <message>
        <source>显示键值</source>
        <translation>show keys</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>add pictures</translation>
    </message>
    <message>
        <source>显示或隐藏字符编辑</source>
        <translation>show or hide character edit</translation>
    </message>
    <message>
        <source>添加图标字体（字体文件或SVG）</source>
        <translation>add icon font (font file or SVG)</translation>
    </message>
    <message>
        <source>添加图标字体 %1</source>
        <translation>add icon font %1</translation>
    </message>
    <message>
        <source>查看ZAF</source>
        <translation>view ZAF</translation>
    </message>
    <message>
        <source>查看ZAF文件</source>
        <translation>view ZAF file</translation>
    </message>
    <message>
        <source>无法读取文件 %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
    <message>
        <source>无法回读ZAF文件 %1：
%2</source>
        <translation>Cannot read back the ZAF file %1:
%2</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>undo</translation>
    </message>
    <message>
        <source>保存成功：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>命令列表</source>
        <translation>Command List</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>图片(&amp;P)</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <source>字符(&amp;C)</source>
        <translation>&amp;Characters</translation>
    </message>
    <message>
        <source>对齐(&amp;A)</source>
        <translation>&amp;Align</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>键值冲突</source>
        <translation>key value conflict</translation>
    </message>
    <message>
        <source>第%1张图片 %2 键值冲突</source>
        <translation>iamge %1 and %2 key value conflict</translation>
    </message>
    <message>
        <source>重叠冲突</source>
        <translation>Overlapping conflict</translation>
    </message>
    <message>
        <source>第%1张图片，重叠冲突</source>
        <translation>%1 image，Overlapping conflict</translation>
    </message>
</context>
<context>
    <name>ZafWorkspace</name>
    <message>
        <source>提示</source>
        <translation>remind</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>save as</translation>
    </message>
    <message>
        <source>未选择图片</source>
        <translation>Unselected image</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>save ok</translation>
    </message>
    <message>
        <source>Lumo ZAF</source>
        <translation>LUMO ZAF</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Cannot write file %1:
%2.</translation>
    </message>
    <message>
        <source>打开工程文件</source>
        <translation>open project</translation>
    </message>
    <message>
        <source>打开工程 %1:
%2.</source>
        <translation>open project %1:
%2.</translation>
    </message>
    <message>
        <source>工程文件 %1 在第%2行第%3列损坏：%4
只载入了损坏处之前的内容。</source>
        <translation>The project file %1 is damaged at line %2, column %3: %4
Only what comes before the damage was loaded.</translation>
    </message>
    <message>
        <source>工程文件 %1 中有些内容未能照原样载入：
%2
其余内容已载入；保存会写下现在载入的样子。</source>
        <translation>Some of the project file %1 could not be loaded as it stands:
%2
The rest is loaded; saving writes what is loaded now.</translation>
    </message>
    <message>
        <source>工程文件 %1 中的这些图片找不到，原来的位置和工程的 images 文件夹里都没有：
%2
这些字库图片显示为空白；请把图片放回原处或放进 images 文件夹，再重新打开工程。</source>
        <translation>These pictures of the project file %1 are not found, neither where it names them nor in the project&apos;s images folder:
%2
Their font images show blank; put the pictures back, or into the images folder, and open the project again.</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>error!</translation>
    </message>
    <message>
        <source>扫描时加载图片失败！扫描的图片路径不能有中文！</source>
        <translation>Failed to load image while scanning! The scanned image path cannot have Chinese!</translation>
    </message>
    <message>
        <source>字体编号已用到65535，无法再添加标准字体</source>
        <translation>The font numbers are used up to 65535; no further standard font can be added</translation>
    </message>
    <message>
        <source>选择字体颜色</source>
        <translation>Select the font color</translation>
    </message>
    <message>
        <source>字体生成失败</source>
        <translation>new font faulst</translation>
    </message>
    <message>
        <source>字体生成成功</source>
        <translation>new font success</translation>
    </message>
    <message>
        <source>选择工程目录</source>
        <translation>select project folder</translation>
    </message>
    <message>
        <source>未能创建工程 %1:
%2.</source>
        <translation>create project error</translation>
    </message>
    <message>
        <source>请选择图片文件</source>
        <translation>select picture</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>文件数量错误</source>
        <translation>File number error</translation>
    </message>
    <message>
        <source>图片命名错误</source>
        <translation>name error</translation>
    </message>
    <message>
        <source>张图片因文件命名错误未打开</source>
        <translation>name error</translation>
    </message>
    <message>
        <source>图片解码错误</source>
        <translation>Picture decoding error</translation>
    </message>
    <message>
        <source>%1张图片无法解码，未添加：
%2</source>
        <translation>%1 pictures could not be decoded and were not added:
%2</translation>
    </message>
    <message>
        <source>无法写入文件 %1:
%2.</source>
        <translation>Cannot write file %1:
%2.</translation>
    </message>
    <message>
        <source>ZAF文件生成完成！</source>
        <translation>ZAF File generation completed</translation>
    </message>
    <message>
        <source>选中的字符键值相同。请为每个字符输入不同的键值：选中字符，在“键值(0x)”栏输入两位十六进制数。</source>
        <translation>The selected characters share this key. Give each character a key of its own: select it and type two hex digits in the key(0x) field.</translation>
    </message>
    <message>
        <source>生成ZAF文件</source>
        <translation>generate ZAF file</translation>
    </message>
    <message>
        <source>添加图标字体</source>
        <translation>add icon font</translation>
    </message>
    <message>
        <source>字体中没有这些字符，已跳过：%1</source>
        <translation>the font has no glyph for these characters; skipped: %1</translation>
    </message>
    <message>
        <source>目录 %1 中已有工程文件 %2。

打开：打开这个工程。
替换：新建一个空工程；第一次保存时替换这个工程文件，原文件先备份在它旁边。</source>
        <translation>The folder %1 already holds the project file %2.

Open: open that project.
Replace: start an empty project; its first save replaces that project file, which is backed up beside it first.</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 不是目录，不能在其中新建工程。</source>
        <translation>%1 is not a folder; no project can be made in it.</translation>
    </message>
    <message>
        <source>目录 %1 不存在。是否创建这个目录，在其中新建工程？</source>
        <translation>The folder %1 does not exist. Create it and start the new project there?</translation>
    </message>
    <message>
        <source>创建(&amp;C)</source>
        <translation>&amp;Create</translation>
    </message>
    <message>
        <source>无法创建目录 %1。</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>图片 (*.png *.bmp *.jpg *.jpeg *.ico *.gif)</source>
        <translation>Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)</translation>
    </message>
    <message>
        <source>文件名须以数字开头：开头的数字（最多5位）是字体编号，不能大于65535，也不能是已有的字体编号。例如：12.png、007 arrows.bmp。</source>
        <translation>A file name must start with digits: its leading digits (at most 5) are the font number, which is at most 65535 and not one the project has already. For example: 12.png, 007 arrows.bmp.</translation>
    </message>
    <message>
        <source>%1：开头的数字大于65535</source>
        <translation>%1: the leading number is above 65535</translation>
    </message>
    <message>
        <source>%1：文件名不以数字开头</source>
        <translation>%1: the name does not start with a digit</translation>
    </message>
    <message>
        <source>%1：字体编号%2已有图片</source>
        <translation>%1: font number %2 has a picture already</translation>
    </message>
    <message>
        <source>还没有打开工程：请先新建工程（新建）或打开工程（打开），再添加图片。</source>
        <translation>No project is open: make a new one (new) or open one (open) first, then add pictures.</translation>
    </message>
    <message>
        <source>工程中还没有图片：请先添加图片。</source>
        <translation>The project has no pictures yet: add pictures first.</translation>
    </message>
    <message>
        <source>请在左边的表格中点击一张图片。</source>
        <translation>Click a picture in the table on the left.</translation>
    </message>
    <message>
        <source>工程未能保存。</source>
        <translation>The project was not saved.</translation>
    </message>
    <message>
        <source>工程未能打开。</source>
        <translation>The project was not opened.</translation>
    </message>
    <message>
        <source>无法备份原有的工程文件 %1，工程未保存：
%2</source>
        <translation>Cannot back up the project file %1 that was there; the project was not saved:
%2</translation>
    </message>
    <message>
        <source>工程文件 %1 正被另一个程序修改（%2），工程未保存。请等它结束后再保存。</source>
        <translation>The project file %1 is being changed by another program (%2); the project was not saved. Save again once it has finished.</translation>
    </message>
    <message>
        <source>工程文件 %1 在这里打开或保存之后被另一个程序改过（例如 lumo glyphs --add-to 添加了字库图片）。保存会用这里的工程替换那些修改。</source>
        <translation>Another program changed the project file %1 after it was opened or saved here (lumo glyphs --add-to adding a font image, for example). Saving replaces those changes with the project as it is here.</translation>
    </message>
    <message>
        <source>仍然保存(&amp;S)</source>
        <translation>&amp;Save anyway</translation>
    </message>
    <message>
        <source>图片未能扫描。</source>
        <translation>The picture was not scanned.</translation>
    </message>
    <message>
        <source>图标字体未能添加。</source>
        <translation>The icon font was not added.</translation>
    </message>
</context>
<context>
    <name>ZafWriter</name>
    <message>
        <source>未选择图片</source>
        <translation>Unselected image</translation>
    </message>
    <message>
        <source>第%1张图片（%2）：</source>
        <translation>Font image %1 (%2): </translation>
    </message>
    <message>
        <source>共有%1张图片，ZAF文件最多容纳1020张（从第%2张图片起放不下）</source>
        <translation>%1 font images; a ZAF file holds at most 1020 (from font image %2 on they do not fit)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>cannot read the picture: %1</translation>
    </message>
    <message>
        <source>缺少基线帧标记 FF C0（渐进式或损坏的JPEG图片）</source>
        <translation>no baseline start-of-frame marker FF C0 (progressive or damaged JPEG)</translation>
    </message>
    <message>
        <source>缺少扫描开始标记 FF DA（损坏的JPEG图片）</source>
        <translation>no start-of-scan marker FF DA (damaged JPEG)</translation>
    </message>
    <message>
        <source>标记超出图片末尾（损坏的JPEG图片）</source>
        <translation>a marker runs past the end of the picture (damaged JPEG)</translation>
    </message>
    <message>
        <source>扫描数据后缺少图片结束标记 FF D9（JPEG图片不完整）</source>
        <translation>no end-of-picture marker FF D9 after the scan data (truncated JPEG)</translation>
    </message>
    <message>
        <source>不以JPEG图片开始标记 FF D8 开头（不是JPEG图片或已损坏）</source>
        <translation>does not start with the start-of-image marker FF D8 (not a JPEG, or damaged)</translation>
    </message>
    <message>
        <source>处理后的图片有%1字节，必须小于16 MiB</source>
        <translation>the prepared picture has %1 bytes; it must be below 16 MiB</translation>
    </message>
    <message>
        <source>扫描数据从第%1字节开始，必须小于64 KiB</source>
        <translation>the scan data starts at byte %1; it must start below 64 KiB</translation>
    </message>
    <message>
        <source>文件达到%1字节，必须小于4 GiB</source>
        <translation>the file reaches %1 bytes; it must stay below 4 GiB</translation>
    </message>
    <message>
        <source>文件将有%1字节，超出内存中能生成的大小</source>
        <translation>the file would have %1 bytes, more than can be built in memory</translation>
    </message>
</context>
<context>
    <name>IconSheet</name>
    <message>
        <source>%1 不是可读取的字体文件</source>
        <translation>%1 is not a font file that can be read</translation>
    </message>
    <message>
        <source>%1个字符，一张图片最多256个</source>
        <translation>%1 characters; a font image holds at most 256</translation>
    </message>
    <message>
        <source>“%1”不是字符编码或编码范围</source>
        <translation>&apos;%1&apos; is not a code point or a range of code points</translation>
    </message>
    <message>
        <source>字体中没有所选的字符：%1</source>
        <translation>the font has none of the chosen characters: %1</translation>
    </message>
    <message>
        <source>字体编号已用到65535</source>
        <translation>the font numbers are used up to 65535</translation>
    </message>
    <message>
        <source>字符大小%1像素不在1到1024之间</source>
        <translation>a size of %1 pixels is not between 1 and 1024</translation>
    </message>
    <message>
        <source>无法保存图片 %1</source>
        <translation>cannot save the picture %1</translation>
    </message>
    <message>
        <source>无法读取SVG文件：%1</source>
        <translation>cannot read these SVG files: %1</translation>
    </message>
    <message>
        <source>无法读取字体文件 %1</source>
        <translation>cannot read the font file %1</translation>
    </message>
    <message>
        <source>没有字符编码</source>
        <translation>no code points given</translation>
    </message>
    <message>
        <source>没有安装字体“%1”</source>
        <translation>the font family &apos;%1&apos; is not installed</translation>
    </message>
    <message>
        <source>没有选择SVG文件</source>
        <translation>no SVG files chosen</translation>
    </message>
    <message>
        <source>编码范围“%1”太大</source>
        <translation>the range &apos;%1&apos; is too large</translation>
    </message>
    <message>
        <source>这些字符没有键值（00到FF）：%1</source>
        <translation>these characters get no key from 00 to FF: %1</translation>
    </message>
    <message>
        <source>键值表第%1行不是“编码 键值”</source>
        <translation>line %1 of the key map is not &apos;codepoint key&apos;</translation>
    </message>
    <message>
        <source>键值重复：%1</source>
        <translation>keys given twice: %1</translation>
    </message>
    <message>
        <source>列出的编码超过%1个，比所有的字符编码还多</source>
        <translation>the list names more than %1 code points, more than there are</translation>
    </message>
    <message>
        <source>键值表第%1行：编码%2已在第%3行给出</source>
        <translation>line %1 of the key map: the code point %2 is already given on line %3</translation>
    </message>
    <message>
        <source>%1 未能完整读取：%2</source>
        <translation>%1 does not load whole: %2</translation>
    </message>
    <message>
        <source>%1：字符图将有%2 x %3像素，超过一张图片最多的%4 x %4像素</source>
        <translation>%1: the sheet would be %2 x %3 pixels, more than the %4 x %4 a picture may have</translation>
    </message>
    <message>
        <source>SVG图标</source>
        <translation>the SVG icons</translation>
    </message>
    <message>
        <source>字符%1的字形无法加载</source>
        <translation>the glyphs of %1 do not load</translation>
    </message>
    <message>
        <source>%1 已损坏：%2</source>
        <translation>%1 is damaged: %2</translation>
    </message>
    <message>
        <source>%1 引用了它以外的图片“%2”：只能画出嵌在SVG文件里的图片</source>
        <translation>%1 refers to the picture &apos;%2&apos; outside it; only pictures embedded in the SVG file are drawn</translation>
    </message>
    <message>
        <source>%1 中嵌入的图片超过%2 x %2像素</source>
        <translation>%1 embeds pictures of more than %2 x %2 pixels</translation>
    </message>
    <message>
        <source>%1 解压后超过%2字节</source>
        <translation>%1 inflates to more than %2 bytes</translation>
    </message>
    <message>
        <source>%1 不是完整的gzip压缩数据</source>
        <translation>%1 is not whole gzip data</translation>
    </message>
    <message>
        <source>%1 解压后仍是压缩数据</source>
        <translation>%1 inflates to compressed data once more</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>表“%1”超出文件末尾（文件不完整）</source>
        <translation>its table &apos;%1&apos; runs past the end of the file (cut short)</translation>
    </message>
    <message>
        <source>表目录超出文件末尾（文件不完整）</source>
        <translation>its table directory runs past the end of the file (cut short)</translation>
    </message>
    <message>
        <source>工程已有%1张图片，ZAF文件最多容纳%2张</source>
        <translation>the project already holds %1 font images, and an icon-font file holds at most %2</translation>
    </message>
    <message>
        <source>%1 有超过%2个元素</source>
        <translation>%1 has more than %2 elements</translation>
    </message>
    <message>
        <source>%1 的元素嵌套超过%2层</source>
        <translation>%1 nests its elements more than %2 deep</translation>
    </message>
</context>
<context>
    <name>zaftool::DlgIconFont</name>
    <message>
        <source>SVG图标 (*.svg)</source>
        <translation>SVG icons (*.svg)</translation>
    </message>
    <message>
        <source>SVG文件</source>
        <translation>SVG files</translation>
    </message>
    <message>
        <source>SVG文件名开头的十六进制数（41-home.svg → 41）</source>
        <translation>the hex number at the start of each SVG file name (41-home.svg → 41)</translation>
    </message>
    <message>
        <source>图标来源</source>
        <translation>icons from</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>look</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>size:</translation>
    </message>
    <message>
        <source>字体 (*.ttf *.otf *.woff *.woff2)</source>
        <translation>Fonts (*.ttf *.otf *.woff *.woff2)</translation>
    </message>
    <message>
        <source>字体文件</source>
        <translation>font file</translation>
    </message>
    <message>
        <source>字符编码：</source>
        <translation>code points:</translation>
    </message>
    <message>
        <source>已安装的字体</source>
        <translation>installed font</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>文件以分号分隔</source>
        <translation>files separated by semicolons</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>无法读取键值表 %1：%2</source>
        <translation>cannot read the key map %1: %2</translation>
    </message>
    <message>
        <source>每行“编码 键值”，例如 0xF015 41</source>
        <translation>one &apos;codepoint key&apos; a line, e.g. 0xF015 41</translation>
    </message>
    <message>
        <source>添加图标字体</source>
        <translation>add icon font</translation>
    </message>
    <message>
        <source>背景：</source>
        <translation>background:</translation>
    </message>
    <message>
        <source>请选择SVG文件</source>
        <translation>choose SVG files</translation>
    </message>
    <message>
        <source>请选择字体文件</source>
        <translation>choose a font file</translation>
    </message>
    <message>
        <source>连续，从</source>
        <translation>consecutive from</translation>
    </message>
    <message>
        <source>选择SVG文件</source>
        <translation>choose SVG files</translation>
    </message>
    <message>
        <source>选择字体文件</source>
        <translation>choose a font file</translation>
    </message>
    <message>
        <source>选择键值表文件</source>
        <translation>choose a key map file</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>choose a colour</translation>
    </message>
    <message>
        <source>键值</source>
        <translation>keys</translation>
    </message>
    <message>
        <source>键值表文件</source>
        <translation>key map file</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>colour:</translation>
    </message>
</context>
<context>
    <name>ZafReader</name>
    <message>
        <source>不是ZAF图标字库文件</source>
        <translation>Not an icon-font file (.ZAF)</translation>
    </message>
    <message>
        <source>第%1字节处出错：%2</source>
        <translation>Error at offset %1: %2</translation>
    </message>
    <message>
        <source>字体%1在第%2字节处的哈夫曼表无法还原</source>
        <translation>The Huffman table at offset %2 of font %1 does not restore</translation>
    </message>
    <message>
        <source>字体%1在第%2字节处的哈夫曼表无法还原：加密后的表在第%3字节处含有FF C4，生成时从那里起的字节又被加密了一次，其中的0x00与0xFF无法区分</source>
        <translation>The Huffman table at offset %2 of font %1 does not restore: its scrambled bytes hold FF C4 at offset %3, from where the bytes were scrambled once more, and there a 0x00 cannot be told from a 0xFF</translation>
    </message>
    <message>
        <source>字体%1的图片有%2 x %3像素，超过%4 x %4</source>
        <translation>The picture of font %1 has %2 x %3 pixels, more than the %4 x %4 a picture may have</translation>
    </message>
    <message>
        <source>字体%1的图片被截断：扫描数据之后没有图片结束标记FF D9</source>
        <translation>The picture of font %1 is cut short: it has no end of picture FF D9 after its scan data</translation>
    </message>
    <message>
        <source>字体%1的图片被截断：%2字节的扫描数据容不下%3 x %4像素的图片，那至少要%5字节</source>
        <translation>The picture of font %1 is cut short: its %2 bytes of scan data cannot hold a picture of %3 x %4 pixels, which takes %5 bytes at the least</translation>
    </message>
    <message>
        <source>字体%1的图片无法解码：%2</source>
        <translation>The picture of font %1 does not decode: %2</translation>
    </message>
    <message>
        <source>字符图将有%1 x %2像素，超出一张图片的大小</source>
        <translation>The sheet would be %1 x %2 pixels, more than one picture holds</translation>
    </message>
    <message>
        <source>字体%1的扫描数据记录在第%2字节处，但扫描开始标记并不在那里结束</source>
        <translation>The scan data of font %1 is recorded at offset %2, which is not where its start-of-scan header ends</translation>
    </message>
</context>
<context>
    <name>zaftool::FrmZafSheet</name>
    <message>
        <source>ZAF文件回读</source>
        <translation>ZAF file read back</translation>
    </message>
    <message>
        <source>缩放：</source>
        <translation>zoom:</translation>
    </message>
    <message>
        <source>%1：%2个字体，%3个字符</source>
        <translation>%1: %2 fonts, %3 characters</translation>
    </message>
    <message>
        <source>字体 %1   加密 0x%2   背景过滤 0x%3   图片 %4 x %5</source>
        <translation>Font %1   encryption 0x%2   filter 0x%3   picture %4 x %5</translation>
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
        <translation>Do&amp;n't Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
