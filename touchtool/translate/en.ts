<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>touchtool::DlgNewPro</name>
    <message>
        <source>new project</source>
        <translation>new project</translation>
    </message>
    <message>
        <source>Tip: if there are project files in the selected directory,</source>
        <translation>Tip: if there are project files in the selected directory,</translation>
    </message>
    <message>
        <source>Open the project file directly</source>
        <translation>Open the project file directly</translation>
    </message>
    <message>
        <source>change project path</source>
        <translation>change project path</translation>
    </message>
    <message>
        <source>project path can't null</source>
        <translation>project path can't null</translation>
    </message>
    <message>
        <source>please select project</source>
        <translation>please select project</translation>
    </message>
    <message>
        <source>&amp;path</source>
        <translation>&amp;path</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;cancel</source>
        <translation>&amp;cancel</translation>
    </message>
</context>
<context>
    <name>touchtool::DlgPreview</name>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>Press a touch area as on the module: it shows its pressed look while held and jumps to its page when let go. Close this window or press Esc to end the preview.</source>
        <translation>Press a touch area as on the module: it shows its pressed look while held and jumps to its page when let go. Close this window or press Esc to end the preview.</translation>
    </message>
</context>
<context>
    <name>touchtool::DlgProRecord</name>
    <message>
        <source>打开记录</source>
        <translation>open record</translation>
    </message>
    <message>
        <source>最近打开的工程</source>
        <translation>recently opened projects</translation>
    </message>
    <message>
        <source>工程记录文件打开失败</source>
        <translation>the project record file could not be opened</translation>
    </message>
</context>
<context>
    <name>touchtool::FlowDock</name>
    <message>
        <source>page flow</source>
        <translation>page flow</translation>
    </message>
    <message>
        <source>Double-click a page to show it. Red pages cannot be reached from the start page; dashed arrows lead to pressed looks.</source>
        <translation>Double-click a page to show it. Red pages cannot be reached from the start page; dashed arrows lead to pressed looks.</translation>
    </message>
    <message>
        <source>The page flow could not be laid out: %1</source>
        <translation>The page flow could not be laid out: %1</translation>
    </message>
    <message>
        <source>laying out …</source>
        <translation>laying out …</translation>
    </message>
    <message>
        <source>whole flow</source>
        <translation>whole flow</translation>
    </message>
    <message>
        <source>Show the whole page flow. Ctrl and the wheel zoom.</source>
        <translation>Show the whole page flow. Ctrl and the wheel zoom.</translation>
    </message>
</context>
<context>
    <name>touchtool::FrmPicSelect</name>
    <message>
        <source>image select</source>
        <translation>image select</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>touchtool::MainWindow</name>
    <message>
        <source>check before generating</source>
        <translation>check before generating</translation>
    </message>
    <message>
        <source>The project can be generated, but the module will show these problems. Double-click one to see its area.</source>
        <translation>The project can be generated, but the module will show these problems. Double-click one to see its area.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>new</source>
        <translation>new</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>hmi</source>
        <translation>hmi</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>cn</translation>
    </message>
    <message>
        <source>record</source>
        <translation>record</translation>
    </message>
    <message>
        <source>load</source>
        <translation>load</translation>
    </message>
    <message>
        <source>current</source>
        <translation>current</translation>
    </message>
    <message>
        <source>head</source>
        <translation>head</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>undo</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>redo</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>zoomIn</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>zoomOut</translation>
    </message>
    <message>
        <source>select tool</source>
        <translation>select tool</translation>
    </message>
    <message>
        <source>rect tool</source>
        <translation>rect tool</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>vcenter</source>
        <translation>vcenter</translation>
    </message>
    <message>
        <source>hcenter</source>
        <translation>hcenter</translation>
    </message>
    <message>
        <source>top</source>
        <translation>top</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>height</source>
        <translation>height</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>width and height</source>
        <translation>width and height</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>index</source>
        <translation>index</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>filename</translation>
    </message>
    <message>
        <source>location</source>
        <translation>location</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>height:</translation>
    </message>
    <message>
        <source>image to:</source>
        <translation>image to:</translation>
    </message>
    <message>
        <source>animation:</source>
        <translation>animation:</translation>
    </message>
    <message>
        <source>command:(0x00-0xFFFF)</source>
        <translation>command:(0x00-0xFFFF)</translation>
    </message>
    <message>
        <source>0x:</source>
        <translation>0x:</translation>
    </message>
    <message>
        <source>no project</source>
        <translation>no project</translation>
    </message>
    <message>
        <source>读取工程记录文件打开失败</source>
        <translation>the project record file could not be opened for reading</translation>
    </message>
    <message>
        <source>保存工程记录文件打开失败</source>
        <translation>the project record file could not be opened for saving</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>select all</translation>
    </message>
    <message>
        <source>fit page</source>
        <translation>fit page</translation>
    </message>
    <message>
        <source>generate HmiConfig.bin</source>
        <translation>generate HmiConfig.bin</translation>
    </message>
    <message>
        <source>recently opened projects</source>
        <translation>recently opened projects</translation>
    </message>
    <message>
        <source>load the areas of HmiConfig.bin into the project</source>
        <translation>load the areas of HmiConfig.bin into the project</translation>
    </message>
    <message>
        <source>preview from the current page</source>
        <translation>preview from the current page</translation>
    </message>
    <message>
        <source>preview from page 0</source>
        <translation>preview from page 0</translation>
    </message>
    <message>
        <source>switch the language between English and Chinese</source>
        <translation>switch the language between English and Chinese</translation>
    </message>
    <message>
        <source>add pictures as pages</source>
        <translation>add pictures as pages</translation>
    </message>
    <message>
        <source>remove the selected pages</source>
        <translation>remove the selected pages</translation>
    </message>
    <message>
        <source>hide or show the page list</source>
        <translation>hide or show the page list</translation>
    </message>
    <message>
        <source>&amp;generate anyway</source>
        <translation>&amp;generate anyway</translation>
    </message>
    <message>
        <source>&amp;cancel</source>
        <translation>&amp;cancel</translation>
    </message>
    <message>
        <source>&amp;set</source>
        <translation>&amp;set</translation>
    </message>
    <message>
        <source>s&amp;et</source>
        <translation>s&amp;et</translation>
    </message>
    <message>
        <source>about</source>
        <translation>about</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>Lumo touch configuration tool %1

Draws the touch areas of Lumo display modules on their page pictures and writes HmiConfig.bin.

The icons and title images were drawn for this project by its own drawing program (scripts/make-icons.cpp) and ship with the program; they contain no third-party icons and come under no third-party licence.</source>
        <translation>Lumo touch configuration tool %1

Draws the touch areas of Lumo display modules on their page pictures and writes HmiConfig.bin.

The icons and title images were drawn for this project by its own drawing program (scripts/make-icons.cpp) and ship with the program; they contain no third-party icons and come under no third-party licence.</translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation>unsaved changes</translation>
    </message>
    <message>
        <source>The project %1 has changes that are not saved.
Save them?</source>
        <translation>The project %1 has changes that are not saved.
Save them?</translation>
    </message>
</context>
<context>
    <name>PageFlow</name>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>pressed look</source>
        <translation>pressed look</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>unreachable</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>text &quot;%1&quot; between elements is ignored</source>
        <translation>text &quot;%1&quot; between elements is ignored</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number; read as 0</source>
        <translation>%1=&quot;%2&quot; is not a number; read as 0</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is outside %3 ... %4, which the file can hold</source>
        <translation>%1=&quot;%2&quot; is outside %3 ... %4, which the file can hold</translation>
    </message>
    <message>
        <source>unknown attribute %1 of %2 is ignored</source>
        <translation>unknown attribute %1 of %2 is ignored</translation>
    </message>
    <message>
        <source>unknown element %1 inside %2 is skipped</source>
        <translation>unknown element %1 inside %2 is skipped</translation>
    </message>
    <message>
        <source>unknown element %1 where a point is expected is skipped</source>
        <translation>unknown element %1 where a point is expected is skipped</translation>
    </message>
    <message>
        <source>unknown element %1 where a shape is expected is skipped</source>
        <translation>unknown element %1 where a shape is expected is skipped</translation>
    </message>
    <message>
        <source>a second canvas with key %1 replaces the one at line %2</source>
        <translation>a second canvas with key %1 replaces the one at line %2</translation>
    </message>
    <message>
        <source>unknown element %1 where a canvas is expected is skipped</source>
        <translation>unknown element %1 where a canvas is expected is skipped</translation>
    </message>
    <message>
        <source>content after the end of the root element is ignored</source>
        <translation>content after the end of the root element is ignored</translation>
    </message>
    <message>
        <source>%1; nothing from there on is read</source>
        <translation>%1; nothing from there on is read</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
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
<context>
    <name>Title</name>
    <message>
        <source>Lumo QV command set touch configuration generation tool</source>
        <translation>Lumo QV command set touch configuration generation tool</translation>
    </message>
</context>
<context>
    <name>TouchCheck</name>
    <message>
        <source>page %1, area at (%2, %3)</source>
        <translation>page %1, area at (%2, %3)</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>its size %1 x %2 holds no whole pixel; its record spans none</source>
        <translation>its size %1 x %2 holds no whole pixel; its record spans none</translation>
    </message>
    <message>
        <source>its size %1 x %2 holds no pixel; the touch file leaves it out</source>
        <translation>its size %1 x %2 holds no pixel; the touch file leaves it out</translation>
    </message>
    <message>
        <source>it reaches outside its page picture of %1 x %2</source>
        <translation>it reaches outside its page picture of %1 x %2</translation>
    </message>
    <message>
        <source>it lies wholly outside its page picture of %1 x %2</source>
        <translation>it lies wholly outside its page picture of %1 x %2</translation>
    </message>
    <message>
        <source>it lies wholly under the area at (%1, %2), which the module finds first: it is never touched</source>
        <translation>it lies wholly under the area at (%1, %2), which the module finds first: it is never touched</translation>
    </message>
    <message>
        <source>it sends the command 0x%1, as the area at (%2, %3) does</source>
        <translation>it sends the command 0x%1, as the area at (%2, %3) does</translation>
    </message>
    <message>
        <source>its picture is %1 x %2 pixels; the project's pages are %3 x %4</source>
        <translation>its picture is %1 x %2 pixels; the project's pages are %3 x %4</translation>
    </message>
    <message>
        <source>the start page %1 does not exist</source>
        <translation>the start page %1 does not exist</translation>
    </message>
    <message>
        <source>it jumps to page %1, which does not exist</source>
        <translation>it jumps to page %1, which does not exist</translation>
    </message>
    <message>
        <source>its pressed look is page %1, which does not exist</source>
        <translation>its pressed look is page %1, which does not exist</translation>
    </message>
    <message>
        <source>no jump from the start page %1 leads here</source>
        <translation>no jump from the start page %1 leads here</translation>
    </message>
</context>
<context>
    <name>TouchPages</name>
    <message>
        <source>Page %1, area at (%2, %3): </source>
        <translation>Page %1, area at (%2, %3): </translation>
    </message>
    <message>
        <source>the page number %1 cannot be stored. Pages with touch areas run from 0 to 65279 (0xFEFF): the field holds 16 bits, and a record starting with the byte FF is read as the end mark FF FF.</source>
        <translation>the page number %1 cannot be stored. Pages with touch areas run from 0 to 65279 (0xFEFF): the field holds 16 bits, and a record starting with the byte FF is read as the end mark FF FF.</translation>
    </message>
    <message>
        <source>the jump page %1 cannot be stored. Jump pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed number.</source>
        <translation>the jump page %1 cannot be stored. Jump pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed number.</translation>
    </message>
    <message>
        <source>the animation page %1 cannot be stored. Animation pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed number.</source>
        <translation>the animation page %1 cannot be stored. Animation pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed number.</translation>
    </message>
</context>
<context>
    <name>TouchWorkspace</name>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>image name error</source>
        <translation>image name error</translation>
    </message>
    <message>
        <source>create project</source>
        <translation>create project</translation>
    </message>
    <message>
        <source>project path don't exist</source>
        <translation>project path don't exist</translation>
    </message>
    <message>
        <source>open project</source>
        <translation>open project</translation>
    </message>
    <message>
        <source>Qt Drawing</source>
        <translation>Qt Drawing</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
    <message>
        <source>Project file %1 is damaged at line %2, column %3:
%4.
The pages read before that point are open.</source>
        <translation>Project file %1 is damaged at line %2, column %3:
%4.
The pages read before that point are open.</translation>
    </message>
    <message>
        <source>Some of project file %1 could not be read as it stands:
%2
The rest is open; saving writes what is open now.</source>
        <translation>Some of project file %1 could not be read as it stands:
%2
The rest is open; saving writes what is open now.</translation>
    </message>
    <message>
        <source>These pictures of project file %1 are not found, neither where it names them nor in the project&apos;s images folder:
%2
Their pages show blank; put the pictures back, or into the images folder, and open the project again.</source>
        <translation>These pictures of project file %1 are not found, neither where it names them nor in the project&apos;s images folder:
%2
Their pages show blank; put the pictures back, or into the images folder, and open the project again.</translation>
    </message>
    <message>
        <source>Lumo hmi config</source>
        <translation>Lumo hmi config</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Cannot write file %1:
%2.</translation>
    </message>
    <message>
        <source>save ok</source>
        <translation>save ok</translation>
    </message>
    <message>
        <source>generate ok</source>
        <translation>generate ok</translation>
    </message>
    <message>
        <source>%1: %2 in folder %3</source>
        <translation>%1: %2 in folder %3</translation>
    </message>
    <message>
        <source>add images</source>
        <translation>add images</translation>
    </message>
    <message>
        <source>This picture cannot become a page:
%1</source>
        <translation>This picture cannot become a page:
%1</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)</source>
        <translation>Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels; the project's pages are %4 x %5.</source>
        <translation>%1 is %2 x %3 pixels; the project's pages are %4 x %5.</translation>
    </message>
    <message>
        <source>Pages of another size than the others were added:
%1</source>
        <translation>Pages of another size than the others were added:
%1</translation>
    </message>
    <message>
        <source>generate hmi config file</source>
        <translation>generate hmi config file</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>The folder %1 does not exist. Create it?</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Create</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>new project</source>
        <translation>new project</translation>
    </message>
    <message>
        <source>The folder %1 holds a project already.
Open that project, or start an empty one in its place? Its project file is kept as a backup beside it when the new project is first saved.</source>
        <translation>The folder %1 holds a project already.
Open that project, or start an empty one in its place? Its project file is kept as a backup beside it when the new project is first saved.</translation>
    </message>
    <message>
        <source>&amp;Open It</source>
        <translation>&amp;Open It</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>The project file %1 that this project replaces could not be kept as a backup, so nothing was saved:
%2.</source>
        <translation>The project file %1 that this project replaces could not be kept as a backup, so nothing was saved:
%2.</translation>
    </message>
    <message>
        <source>The project it replaced is kept as %1.</source>
        <translation>The project it replaced is kept as %1.</translation>
    </message>
</context>
</TS>
