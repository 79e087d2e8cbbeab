/*
 * Checks the English translation catalogue built into the zaftool resources. Language 1 is the
 * only one that loads it. Each listed Chinese source text, looked up under its own context, must
 * give the expected English. Texts that moved to the workspace, validation and writer contexts
 * must not be found under the main window's context. Every writer refusal and every read-back
 * refusal must come out as non-empty ASCII once the catalogue is installed in the application.
 */
#include "zafreader.h"
#include "zafresources.h"
#include "zafwriter.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

// Each test builds its own QTranslator from the embedded catalogue, so no test depends on
// another's installed translator.
class TestZafCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Registers the embedded resources once, before any test reads ":/resources/tr_en.qm" or calls
    // loadCatalogue.
    void initTestCase() { initZafResources(); }
    void loadsOnlyForEnglish_data();
    void loadsOnlyForEnglish();
    void translates_data();
    void translates();
    void workspaceTextsLeftTheWindow_data();
    void workspaceTextsLeftTheWindow();
    void everyRefusalInEnglish();
    void everyReadBackRefusalInEnglish();
};

// Language 1 is the English row. Languages 0 and 2 on either side of it show that both a lower and
// a higher value are refused.
void TestZafCatalogue::loadsOnlyForEnglish_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("Chinese") << 0 << false;
    QTest::newRow("English") << 1 << true;
    QTest::newRow("other") << 2 << false;
}

void TestZafCatalogue::loadsOnlyForEnglish()
{
    QFETCH(int, language);
    QFETCH(bool, loaded);
    // Checks that the resource exists before loading, so a missing resource fails here and not as
    // a wrong loadCatalogue result.
    QVERIFY(QFile::exists(QStringLiteral(":/resources/tr_en.qm")));
    QTranslator translator;
    QCOMPARE(loadCatalogue(&translator, language, zafCatalogue), loaded);
    // A refused load must leave the translator empty, and a successful one must fill it, so the
    // return value and the translator's state agree.
    QCOMPARE(translator.isEmpty(), !loaded);
}

// Rows come in pairs that share a source text, such as "取消" under "Prompt" and under
// "zaftool::MainWindow". These show that the context, not the source text alone, picks the
// English.
void TestZafCatalogue::translates_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("count") << "ZafWorkspace"
                           << "文件数量错误"
                           << "File number error";
    QTest::newRow("done") << "ZafWorkspace"
                          << "ZAF文件生成完成！"
                          << "ZAF File generation completed";
    QTest::newRow("key conflict") << "Validation"
                                  << "第%1张图片 %2 键值冲突"
                                  << "iamge %1 and %2 key value conflict";
    // The "\n" and the trailing period must survive translation unchanged, since the placeholders
    // around them are filled in later.
    QTest::newRow("line break kept") << "ZafWorkspace"
                                     << "打开工程 %1:\n%2."
                                     << "open project %1:\n%2.";
    QTest::newRow("dialog") << "zaftool::DlgNewPro"
                            << "选择工程目录"
                            << "select project folder";
    QTest::newRow("new: undecodable") << "ZafWorkspace"
                                      << "图片解码错误"
                                      << "Picture decoding error";
    QTest::newRow("new: damaged project")
        << "ZafWorkspace"
        << "工程文件 %1 在第%2行第%3列损坏：%4\n只载入了损坏处之前的内容。"
        << "The project file %1 is damaged at line %2, column %3: %4\n"
           "Only what comes before the damage was loaded.";
    QTest::newRow("new: write failure") << "ZafWorkspace"
                                        << "无法写入文件 %1:\n%2."
                                        << "Cannot write file %1:\n%2.";
    QTest::newRow("new: project changed elsewhere") << "ZafWorkspace"
                                                    << "仍然保存(&S)"
                                                    << "&Save anyway";
    QTest::newRow("window: notice") << "zaftool::MainWindow"
                                    << "提示"
                                    << "remind";
    QTest::newRow("window: no picture") << "zaftool::MainWindow"
                                        << "未选择图片"
                                        << "Unselected image";
    // The same source "未选择图片" appears under three contexts (window, workspace, writer), and each
    // must be present in the catalogue.
    QTest::newRow("workspace: no picture") << "ZafWorkspace"
                                           << "未选择图片"
                                           << "Unselected image";
    QTest::newRow("overlap title") << "Validation"
                                   << "重叠冲突"
                                   << "Overlapping conflict";
    QTest::newRow("writer: font image") << "ZafWriter"
                                        << "第%1张图片（%2）："
                                        << "Font image %1 (%2): ";
    QTest::newRow("writer: no picture") << "ZafWriter"
                                        << "未选择图片"
                                        << "Unselected image";
    QTest::newRow("new: unsaved work") << "zaftool::MainWindow"
                                       << "工程 %1 有未保存的修改，是否保存？"
                                       << "The project %1 has unsaved changes. Save them?";
    QTest::newRow("new: recent project gone")
        << "zaftool::MainWindow"
        << "工程文件 %1 已不存在，已从最近的工程中删除。"
        << "The project file %1 no longer exists; it has been removed from the recent projects.";
    QTest::newRow("new: recent projects") << "zaftool::MainWindow"
                                          << "最近的工程"
                                          << "recent projects";
    QTest::newRow("new: fit page") << "zaftool::MainWindow"
                                   << "适合窗口"
                                   << "fit page";
    QTest::newRow("new: select all") << "zaftool::MainWindow"
                                     << "全选"
                                     << "select all";
    QTest::newRow("new: key labels") << "zaftool::MainWindow"
                                     << "显示键值"
                                     << "show keys";
    QTest::newRow("new: add pictures") << "zaftool::MainWindow"
                                       << "添加图片"
                                       << "add pictures";
    QTest::newRow("new: panel button") << "zaftool::MainWindow"
                                       << "显示或隐藏字符编辑"
                                       << "show or hide character edit";
    QTest::newRow("icon font: button") << "zaftool::MainWindow"
                                       << "添加图标字体（字体文件或SVG）"
                                       << "add icon font (font file or SVG)";
    QTest::newRow("icon font: form") << "zaftool::DlgIconFont"
                                     << "字符编码："
                                     << "code points:";
    QTest::newRow("icon font: refusal") << "IconSheet"
                                        << "键值重复：%1"
                                        << "keys given twice: %1";
    QTest::newRow("new: stop adding") << "zaftool::MainWindow"
                                      << "停止添加"
                                      << "Stop adding";
    QTest::newRow("new: conflict remedy")
        << "ZafWorkspace"
        << "选中的字符键值相同。请为每个字符输入不同的键值：选中字符，在“键值(0x)"
           "”栏输入两位十六进制数。"
        << "The selected characters share this key. Give each character a key of its own: "
           "select it and type two hex digits in the key(0x) field.";
    QTest::newRow("new: generate dialog") << "ZafWorkspace"
                                          << "生成ZAF文件"
                                          << "generate ZAF file";
    QTest::newRow("new: start-up recent") << "zaftool::DlgNewPro"
                                          << "最近的工程："
                                          << "recent projects:";
    QTest::newRow("read back: command") << "zaftool::MainWindow"
                                        << "查看ZAF"
                                        << "view ZAF";
    QTest::newRow("read back: refused") << "zaftool::MainWindow"
                                        << "无法回读ZAF文件 %1：\n%2"
                                        << "Cannot read back the ZAF file %1:\n%2";
    QTest::newRow("read back: window") << "zaftool::FrmZafSheet"
                                       << "ZAF文件回读"
                                       << "ZAF file read back";
    QTest::newRow("read back: table")
        << "ZafReader"
        << "字体%1在第%2字节处的哈夫曼表无法还原"
        << "The Huffman table at offset %2 of font %1 does not restore";
    QTest::newRow("question: save") << "Prompt"
                                    << "保存(&S)"
                                    << "&Save";
    QTest::newRow("question: discard") << "Prompt"
                                       << "不保存(&N)"
                                       << "Do&n't Save";
    QTest::newRow("question: cancel") << "Prompt"
                                      << "取消"
                                      << "Cancel";
    // The same source as "question: cancel" but under the window context, where it gives "undo",
    // not "Cancel".
    QTest::newRow("undo, the old name kept") << "zaftool::MainWindow"
                                             << "取消"
                                             << "undo";
    QTest::newRow("undo") << "zaftool::MainWindow"
                          << "撤销"
                          << "undo";
    QTest::newRow("menu") << "zaftool::MainWindow"
                          << "文件(&F)"
                          << "&File";
    QTest::newRow("project there: replace") << "ZafWorkspace"
                                            << "替换(&R)"
                                            << "&Replace";
    QTest::newRow("read back: heading")
        << "zaftool::FrmZafSheet"
        << "字体 %1   加密 0x%2   背景过滤 0x%3   图片 %4 x %5"
        << "Font %1   encryption 0x%2   filter 0x%3   picture %4 x %5";
    QTest::newRow("start-up: gone") << "zaftool::DlgNewPro"
                                    << "%1\n（已不存在）"
                                    << "%1\n(no longer there)";
    // The limit 1020 is part of the source and the English text, not a placeholder, so both
    // strings carry it literally.
    QTest::newRow("writer: too many")
        << "ZafWriter"
        << "共有%1张图片，ZAF文件最多容纳1020张（从第%2张图片起放不下）"
        << "%1 font images; a ZAF file holds at most 1020 (from font image %2 on they do not fit)";
}

// Loads the catalogue afresh for every row, so a failure names the one source text that is missing
// or wrong.
void TestZafCatalogue::translates()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    // translate returns an empty QString when the pair is not in the catalogue. A missing entry
    // therefore fails the comparison instead of passing with the source text. The source is passed
    // as UTF-8 bytes, matching how the Chinese literal is looked up.
    QCOMPARE(translator.translate(qPrintable(context), source.toUtf8().constData()), english);
}

// Texts of the workspace, the checks and the writer are looked up in their own contexts;
// the window's context no longer holds them.
void TestZafCatalogue::workspaceTextsLeftTheWindow_data()
{
    // These sources must still be found under their new contexts (see translates), so an empty
    // result here means only that the window context dropped them.
    QTest::addColumn<QString>("source");
    QTest::newRow("count") << "文件数量错误";
    QTest::newRow("key conflict") << "第%1张图片 %2 键值冲突";
    QTest::newRow("font image") << "第%1张图片（%2）：";
    QTest::newRow("write failure") << "无法写入文件 %1:\n%2.";
}

void TestZafCatalogue::workspaceTextsLeftTheWindow()
{
    QFETCH(QString, source);
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    // An empty QString is what QTranslator gives for a context/source pair it does not hold.
    QCOMPARE(translator.translate("zaftool::MainWindow", source.toUtf8().constData()), QString());
}

// Each refusal of the writer has its window English: no Chinese is left in it.
void TestZafCatalogue::everyRefusalInEnglish()
{
    // The translator is installed application-wide because zafRefusalText reaches the catalogue
    // through the application's installed translators, not through this object directly.
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The problems are listed by hand, so a new ZafProblem value is not checked until it is added
    // here.
    const ZafProblem problems[]
        = { ZafProblem::NoFontImages, ZafProblem::TooManyFontImages, ZafProblem::Unreadable,
              ZafProblem::NoFrameMarker, ZafProblem::NoScanMarker, ZafProblem::TruncatedMarker,
              ZafProblem::NoEndMarker, ZafProblem::NoStartMarker, ZafProblem::PictureTooLarge,
              ZafProblem::HeaderTooLarge, ZafProblem::FileTooLarge, ZafProblem::TooLargeForMemory };
    QStringList untranslated;
    for (ZafProblem problem : problems) {
        ZafRefusal refusal;
        refusal.problem = problem;
        // Number 7 and file "7.jpg" give every placeholder a value, so the whole sentence is
        // checked, not just a fragment.
        refusal.number = 7;
        refusal.file = QStringLiteral("7.jpg");
        const QString text = zafRefusalText(refusal);
        // Any character above 0x7F counts as untranslated, as does an empty text. For example, a
        // text still holding a Chinese character is collected.
        if (text.isEmpty()
            || std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; }))
            untranslated.append(text);
    }
    // Removed before the comparison because a failing QCOMPARE returns at once, which would leave
    // a destroyed local translator installed.
    QCoreApplication::removeTranslator(&translator);
    // Comparing the collected list against an empty one reports every untranslated text in a
    // single failure message.
    QCOMPARE(untranslated, QStringList());
}

// Each refusal of reading an icon-font file back has its window English.
void TestZafCatalogue::everyReadBackRefusalInEnglish()
{
    // Installed application-wide because zafReadRefusalText gets its English through the
    // application's translators.
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QStringList untranslated;
    // Walks every integer from NotZafFile to SheetTooLarge. This relies on ZafReadProblem values
    // being contiguous, with those two as the first and last.
    for (int problem = int(ZafReadProblem::NotZafFile);
         problem <= int(ZafReadProblem::SheetTooLarge); ++problem) {
        ZafReadRefusal refusal;
        refusal.problem = ZafReadProblem(problem);
        // A non-empty ASCII detail fills the placeholder without adding non-ASCII characters of
        // its own.
        refusal.detail = QStringLiteral("detail");
        const QString text = zafReadRefusalText(refusal);
        if (text.isEmpty()
            || std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; }))
            untranslated.append(text);
    }
    // Removed before the final comparison so a failure does not leave the local translator
    // installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(untranslated, QStringList());
}

QTEST_MAIN(TestZafCatalogue)
#include "tst_zafcatalogue.moc"
