<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>touchtool::DlgNewPro</name>
    <message>
        <source>new project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Tip: if there are project files in the selected directory,</source>
        <translation>提示：如果存在工程文件,</translation>
    </message>
    <message>
        <source>Open the project file directly</source>
        <translation>可直接打开工程文件</translation>
    </message>
    <message>
        <source>change project path</source>
        <translation>更改工程路径</translation>
    </message>
    <message>
        <source>project path can't null</source>
        <translation>工程路径不能为空</translation>
    </message>
    <message>
        <source>please select project</source>
        <translation>请选择工程</translation>
    </message>
    <message>
        <source>&amp;path</source>
        <translation>路径(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确认(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>touchtool::DlgPreview</name>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Press a touch area as on the module: it shows its pressed look while held and jumps to its page when let go. Close this window or press Esc to end the preview.</source>
        <translation>像在模块上一样按下触控区：按住时显示按压效果，松开时跳转到其页面。关闭此窗口或按 Esc 结束预览。</translation>
    </message>
</context>
<context>
    <name>touchtool::DlgProRecord</name>
    <message>
        <source>打开记录</source>
        <translation>打开记录</translation>
    </message>
    <message>
        <source>最近打开的工程</source>
        <translation>最近打开的工程</translation>
    </message>
    <message>
        <source>工程记录文件打开失败</source>
        <translation>工程记录文件打开失败</translation>
    </message>
</context>
<context>
    <name>touchtool::FlowDock</name>
    <message>
        <source>page flow</source>
        <translation>页面流程</translation>
    </message>
    <message>
        <source>Double-click a page to show it. Red pages cannot be reached from the start page; dashed arrows lead to pressed looks.</source>
        <translation>双击页面即可显示该页。红色页面无法从起始页到达；虚线箭头指向按下效果页。</translation>
    </message>
    <message>
        <source>The page flow could not be laid out: %1</source>
        <translation>无法排布页面流程：%1</translation>
    </message>
    <message>
        <source>laying out …</source>
        <translation>正在排布…</translation>
    </message>
    <message>
        <source>whole flow</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Show the whole page flow. Ctrl and the wheel zoom.</source>
        <translation>显示整个页面流程。按住 Ctrl 滚动滚轮可缩放。</translation>
    </message>
</context>
<context>
    <name>touchtool::FrmPicSelect</name>
    <message>
        <source>image select</source>
        <translation>图片选择</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确认(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>touchtool::MainWindow</name>
    <message>
        <source>check before generating</source>
        <translation>生成前检查</translation>
    </message>
    <message>
        <source>The project can be generated, but the module will show these problems. Double-click one to see its area.</source>
        <translation>工程可以生成，但模块上的显示会有以下问题。双击一项可查看对应的触控区。</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Lumo touch configuration tool %1

Draws the touch areas of Lumo display modules on their page pictures and writes HmiConfig.bin.

The icons and title images were drawn for this project by its own drawing program (scripts/make-icons.cpp) and ship with the program; they contain no third-party icons and come under no third-party licence.</source>
        <translation>Lumo触控配置工具 %1

在Lumo显示模块的页面图片上绘制触控区域，并生成HmiConfig.bin。

图标与标题图片由本项目自己的绘图程序（scripts/make-icons.cpp）绘制，与程序一同发布，不含第三方图标，也不受第三方许可约束。</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>LumoQV指令集触控配置生成工具v1.0</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>hmi</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>cn</source>
        <translation>中/英</translation>
    </message>
    <message>
        <source>record</source>
        <translation>打开记录</translation>
    </message>
    <message>
        <source>load</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>current</source>
        <translation>当前页预览</translation>
    </message>
    <message>
        <source>head</source>
        <translation>首页预览</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>select tool</source>
        <translation>选择工具</translation>
    </message>
    <message>
        <source>rect tool</source>
        <translation>矩形工具</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>vcenter</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>hcenter</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上对齐</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下对齐</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平等距</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>垂直等距</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>width and height</source>
        <translation>相等</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>image to:</source>
        <translation>页面切换：</translation>
    </message>
    <message>
        <source>animation:</source>
        <translation>按压效果：</translation>
    </message>
    <message>
        <source>command:(0x00-0xFFFF)</source>
        <translation>命令:(0x00-0xFFFF)</translation>
    </message>
    <message>
        <source>0x:</source>
        <translation>0x:</translation>
    </message>
    <message>
        <source>no project</source>
        <translation>未打开工程</translation>
    </message>
    <message>
        <source>读取工程记录文件打开失败</source>
        <translation>读取工程记录文件打开失败</translation>
    </message>
    <message>
        <source>保存工程记录文件打开失败</source>
        <translation>保存工程记录文件打开失败</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>fit page</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>generate HmiConfig.bin</source>
        <translation>生成 HmiConfig.bin</translation>
    </message>
    <message>
        <source>recently opened projects</source>
        <translation>最近打开的工程</translation>
    </message>
    <message>
        <source>load the areas of HmiConfig.bin into the project</source>
        <translation>将 HmiConfig.bin 中的触控区导入工程</translation>
    </message>
    <message>
        <source>preview from the current page</source>
        <translation>从当前页预览</translation>
    </message>
    <message>
        <source>preview from page 0</source>
        <translation>从首页预览</translation>
    </message>
    <message>
        <source>switch the language between English and Chinese</source>
        <translation>切换中英文</translation>
    </message>
    <message>
        <source>add pictures as pages</source>
        <translation>添加图片为页面</translation>
    </message>
    <message>
        <source>remove the selected pages</source>
        <translation>删除选中的页面</translation>
    </message>
    <message>
        <source>hide or show the page list</source>
        <translation>隐藏或显示页面列表</translation>
    </message>
    <message>
        <source>&amp;generate anyway</source>
        <translation>仍然生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;set</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>s&amp;et</source>
        <translation>设置(&amp;E)</translation>
    </message>
    <message>
        <source>unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>The project %1 has changes that are not saved.
Save them?</source>
        <translation>工程 %1 有未保存的更改。
是否保存？</translation>
    </message>
</context>
<context>
    <name>PageFlow</name>
    <message>
        <source>page %1</source>
        <translation>页面 %1</translation>
    </message>
    <message>
        <source>start</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>pressed look</source>
        <translation>按下效果</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>无法到达</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>text &quot;%1&quot; between elements is ignored</source>
        <translation>元素之间的文字“%1”被忽略</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number; read as 0</source>
        <translation>%1=&quot;%2&quot; 不是数字，按 0 读入</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is outside %3 ... %4, which the file can hold</source>
        <translation>%1=&quot;%2&quot; 超出文件能存放的 %3 ... %4</translation>
    </message>
    <message>
        <source>unknown attribute %1 of %2 is ignored</source>
        <translation>%2 的未知属性 %1 被忽略</translation>
    </message>
    <message>
        <source>unknown element %1 inside %2 is skipped</source>
        <translation>%2 内的未知元素 %1 被跳过</translation>
    </message>
    <message>
        <source>unknown element %1 where a point is expected is skipped</source>
        <translation>应为 point 处的未知元素 %1 被跳过</translation>
    </message>
    <message>
        <source>unknown element %1 where a shape is expected is skipped</source>
        <translation>应为图形处的未知元素 %1 被跳过</translation>
    </message>
    <message>
        <source>a second canvas with key %1 replaces the one at line %2</source>
        <translation>键为 %1 的第二个 canvas 取代了第 %2 行的那个</translation>
    </message>
    <message>
        <source>unknown element %1 where a canvas is expected is skipped</source>
        <translation>应为 canvas 处的未知元素 %1 被跳过</translation>
    </message>
    <message>
        <source>content after the end of the root element is ignored</source>
        <translation>根元素结束之后的内容被忽略</translation>
    </message>
    <message>
        <source>%1; nothing from there on is read</source>
        <translation>%1；从该处起的内容均未读入</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行第 %2 列：%3</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 处</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>不保存(&amp;N)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Lumo QV command set touch configuration generation tool</source>
        <translation>LumoQV指令集触控配置生成工具</translation>
    </message>
</context>
<context>
    <name>TouchCheck</name>
    <message>
        <source>page %1, area at (%2, %3)</source>
        <translation>第 %1 页，位于 (%2, %3) 的触控区</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>its size %1 x %2 holds no whole pixel; its record spans none</source>
        <translation>其大小 %1 x %2 不足一个完整像素；其记录不覆盖任何像素</translation>
    </message>
    <message>
        <source>its size %1 x %2 holds no pixel; the touch file leaves it out</source>
        <translation>其大小 %1 x %2 不含任何像素；触控文件不会写入它</translation>
    </message>
    <message>
        <source>it reaches outside its page picture of %1 x %2</source>
        <translation>它超出了 %1 x %2 的页面图片</translation>
    </message>
    <message>
        <source>it lies wholly outside its page picture of %1 x %2</source>
        <translation>它完全位于 %1 x %2 的页面图片之外</translation>
    </message>
    <message>
        <source>it lies wholly under the area at (%1, %2), which the module finds first: it is never touched</source>
        <translation>它完全位于 (%1, %2) 处的触控区之下，模块会先找到那个触控区：它永远不会被触发</translation>
    </message>
    <message>
        <source>it sends the command 0x%1, as the area at (%2, %3) does</source>
        <translation>它发送命令 0x%1，与 (%2, %3) 处的触控区相同</translation>
    </message>
    <message>
        <source>its picture is %1 x %2 pixels; the project's pages are %3 x %4</source>
        <translation>其图片为 %1 x %2 像素；工程的页面为 %3 x %4</translation>
    </message>
    <message>
        <source>the start page %1 does not exist</source>
        <translation>起始页 %1 不存在</translation>
    </message>
    <message>
        <source>it jumps to page %1, which does not exist</source>
        <translation>它跳转到不存在的第 %1 页</translation>
    </message>
    <message>
        <source>its pressed look is page %1, which does not exist</source>
        <translation>它的按压效果页为不存在的第 %1 页</translation>
    </message>
    <message>
        <source>no jump from the start page %1 leads here</source>
        <translation>从起始页 %1 出发没有任何跳转能到达此页</translation>
    </message>
</context>
<context>
    <name>TouchPages</name>
    <message>
        <source>Page %1, area at (%2, %3): </source>
        <translation>第%1页，位于(%2, %3)的触控区域：</translation>
    </message>
    <message>
        <source>the page number %1 cannot be stored. Pages with touch areas run from 0 to 65279 (0xFEFF): the field holds 16 bits, and a record starting with the byte FF is read as the end mark FF FF.</source>
        <translation>页码%1无法保存。带触控区域的页码范围为0到65279（0xFEFF）：该字段为16位，且以字节FF开头的记录会被读作结束标记FF FF。</translation>
    </message>
    <message>
        <source>the jump page %1 cannot be stored. Jump pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed number.</source>
        <translation>跳转页%1无法保存。跳转页范围为0到32767，或-1表示无：该字段为16位，读回时按有符号数处理。</translation>
    </message>
    <message>
        <source>the animation page %1 cannot be stored. Animation pages run from 0 to 32767, or -1 for none: the field holds 16 bits and is read back as a signed number.</source>
        <translation>动画页%1无法保存。动画页范围为0到32767，或-1表示无：该字段为16位，读回时按有符号数处理。</translation>
    </message>
</context>
<context>
    <name>TouchWorkspace</name>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>image name error</source>
        <translation>张图片命名错误</translation>
    </message>
    <message>
        <source>create project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>project path don't exist</source>
        <translation>工程路径不存在</translation>
    </message>
    <message>
        <source>open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Qt Drawing</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1:
%2.</translation>
    </message>
    <message>
        <source>Project file %1 is damaged at line %2, column %3:
%4.
The pages read before that point are open.</source>
        <translation>工程文件 %1 在第 %2 行第 %3 列处损坏：
%4。
已打开该处之前读到的页面。</translation>
    </message>
    <message>
        <source>Some of project file %1 could not be read as it stands:
%2
The rest is open; saving writes what is open now.</source>
        <translation>工程文件 %1 中有些内容未能照原样读入：
%2
其余内容已打开；保存会写下现在打开的样子。</translation>
    </message>
    <message>
        <source>These pictures of project file %1 are not found, neither where it names them nor in the project&apos;s images folder:
%2
Their pages show blank; put the pictures back, or into the images folder, and open the project again.</source>
        <translation>工程文件 %1 中的这些图片找不到，原来的位置和工程的 images 文件夹里都没有：
%2
这些页面显示为空白；请把图片放回原处或放进 images 文件夹，再重新打开工程。</translation>
    </message>
    <message>
        <source>Lumo hmi config</source>
        <translation>Lumo触控配置</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1:
%2.</translation>
    </message>
    <message>
        <source>save ok</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>generate ok</source>
        <translation>生成成功</translation>
    </message>
    <message>
        <source>%1: %2 in folder %3</source>
        <translation>%1：%2，位于文件夹 %3</translation>
    </message>
    <message>
        <source>add images</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>This picture cannot become a page:
%1</source>
        <translation>这张图片不能作为页面：
%1</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.ico *.gif)</source>
        <translation>图片 (*.png *.bmp *.jpg *.jpeg *.ico *.gif)</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels; the project's pages are %4 x %5.</source>
        <translation>%1 为 %2 x %3 像素；工程的页面为 %4 x %5。</translation>
    </message>
    <message>
        <source>Pages of another size than the others were added:
%1</source>
        <translation>添加的页面与其他页面大小不同：
%1</translation>
    </message>
    <message>
        <source>generate hmi config file</source>
        <translation>生成触控配置文件</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>文件夹 %1 不存在。是否创建？</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>new project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>The folder %1 holds a project already.
Open that project, or start an empty one in its place? Its project file is kept as a backup beside it when the new project is first saved.</source>
        <translation>文件夹 %1 中已有工程。
打开该工程，还是在此新建一个空工程取而代之？新工程第一次保存时，原工程文件会作为备份保留在旁边。</translation>
    </message>
    <message>
        <source>&amp;Open It</source>
        <translation>打开该工程(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>The project file %1 that this project replaces could not be kept as a backup, so nothing was saved:
%2.</source>
        <translation>无法备份本工程所替换的工程文件 %1，因此没有保存：
%2。</translation>
    </message>
    <message>
        <source>The project it replaced is kept as %1.</source>
        <translation>被替换的工程文件保留为 %1。</translation>
    </message>
</context>
</TS>
