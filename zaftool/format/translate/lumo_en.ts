<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ZafWriter</name>
    <message>
        <source>第%1张图片（%2）：</source>
        <translation>font image %1 (%2): </translation>
    </message>
    <message>
        <source>未选择图片</source>
        <translation>no font image in the project</translation>
    </message>
    <message>
        <source>共有%1张图片，ZAF文件最多容纳1020张（从第%2张图片起放不下）</source>
        <translation>%1 font images, the icon-font file holds at most 1020 (font image %2 is the first that does not fit)</translation>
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
        <translation>the prepared picture has %1 bytes, it must be below 16 MiB</translation>
    </message>
    <message>
        <source>扫描数据从第%1字节开始，必须小于64 KiB</source>
        <translation>the scan data starts at byte %1, it must start below 64 KiB</translation>
    </message>
    <message>
        <source>文件达到%1字节，必须小于4 GiB</source>
        <translation>the file reaches %1 bytes, it must stay below 4 GiB</translation>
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
    <name>ZafReader</name>
    <message>
        <source>不是ZAF图标字库文件</source>
        <translation>not an icon-font file (.ZAF)</translation>
    </message>
    <message>
        <source>第%1字节处出错：%2</source>
        <translation>error at offset %1: %2</translation>
    </message>
    <message>
        <source>字体%1在第%2字节处的哈夫曼表无法还原</source>
        <translation>the Huffman table at offset %2 of font %1 does not restore</translation>
    </message>
    <message>
        <source>字体%1在第%2字节处的哈夫曼表无法还原：加密后的表在第%3字节处含有FF C4，生成时从那里起的字节又被加密了一次，其中的0x00与0xFF无法区分</source>
        <translation>the Huffman table at offset %2 of font %1 does not restore: its scrambled bytes hold FF C4 at offset %3, from where the bytes were scrambled once more, and there a 0x00 cannot be told from a 0xFF</translation>
    </message>
    <message>
        <source>字体%1的图片有%2 x %3像素，超过%4 x %4</source>
        <translation>the picture of font %1 has %2 x %3 pixels, more than the %4 x %4 a picture may have</translation>
    </message>
    <message>
        <source>字体%1的图片被截断：扫描数据之后没有图片结束标记FF D9</source>
        <translation>the picture of font %1 is cut short: it has no end of picture FF D9 after its scan data</translation>
    </message>
    <message>
        <source>字体%1的图片被截断：%2字节的扫描数据容不下%3 x %4像素的图片，那至少要%5字节</source>
        <translation>the picture of font %1 is cut short: its %2 bytes of scan data cannot hold a picture of %3 x %4 pixels, which takes %5 bytes at the least</translation>
    </message>
    <message>
        <source>字体%1的图片无法解码：%2</source>
        <translation>the picture of font %1 does not decode: %2</translation>
    </message>
    <message>
        <source>字符图将有%1 x %2像素，超出一张图片的大小</source>
        <translation>the sheet would be %1 x %2 pixels, more than one picture holds</translation>
    </message>
    <message>
        <source>字体%1的扫描数据记录在第%2字节处，但扫描开始标记并不在那里结束</source>
        <translation>the scan data of font %1 is recorded at offset %2, which is not where its start-of-scan header ends</translation>
    </message>
</context>
</TS>
