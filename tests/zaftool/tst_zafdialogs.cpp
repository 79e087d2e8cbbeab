/*
 * Drives the start-up project dialog and the character property editor through real widgets, and
 * checks that the built-in icon pixmaps load. The start-up dialog is checked for its Chinese texts
 * and for which file dialog each button opens. That file dialog is answered by a ScriptedPrompt
 * and must start in the folder remembered with rememberDialogFolder. EditorFixture places a
 * character with fractional position and rotation centre in a FontScene and opens FrmPropertyEdit
 * on it. The editor tests then type keys or set spin boxes and compare the item's fields and the
 * changeItem signals caught by a QSignalSpy.
 */
#include "character.h"
#include "fontscene.h"
#include "dlgnewpro.h"
#include "debugmessages.h"
#include "dialogfolder.h"
#include "drawscene.h"
#include "frmpropertyedit.h"
#include "graphicsrectitem.h"
#include "scriptedprompt.h"
#include "zafresources.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace zaftool;

// The icons live in a static library, so their resource must be registered by hand.
static void initZafIcons()
{
    // Q_INIT_RESOURCE has to be called from the global namespace, which this free function
    // ensures.
    Q_INIT_RESOURCE(zaftool);
}

class TestZafDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Registering GraphicsRectItem* lets QSignalSpy store changeItem's argument and lets the tests
    // read it back with value<GraphicsRectItem *>().
    void initTestCase()
    {
        initZafIcons();
        initZafResources();
        qRegisterMetaType<GraphicsRectItem *>();
    }
    // The character editor's diagnostic is part of what is checked.
    void init() { m_diagnostics.reset(new DebugMessagesOn("lumo.zaf")); }
    // init and cleanup run around every data row, so each row gets a fresh DebugMessagesOn object
    // that is released before the next.
    void cleanup() { m_diagnostics.reset(); }

    void startDialogTexts();
    void startDialogChoice_data();
    void startDialogChoice();

    void editorShowsCharacter();
    void textsTranslate();
    void editorKeyTyped();
    void editorKeyRefused_data();
    void editorKeyRefused();
    void editorSpinChanges_data();
    void editorSpinChanges();

    void iconLoads_data();
    void iconLoads();

private:
    QScopedPointer<DebugMessagesOn> m_diagnostics;
};

void TestZafDialogs::startDialogTexts()
{
    // No translator is installed here, so the widgets show their Chinese source texts.
    DlgNewPro dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("目录选择"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnNewPro")->text(), QStringLiteral("新工程目录"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnOldPro")->text(), QStringLiteral("已有工程目录"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    // The labels are compared in the order findChildren returns them.
    QCOMPARE(labels,
        QStringList({ "提示：", "新建工程，请点击\"新工程目录\"按钮",
            "打开已有工程，请点击\"已有工程目录\"按钮" }));
}

void TestZafDialogs::startDialogChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filter");
    QTest::newRow("new project") << "btnNewPro"
                                 << "/tmp/pro"
                                 << "directory"
                                 << "选择工程目录"
                                 << "";
    QTest::newRow("new cancelled") << "btnNewPro"
                                   << ""
                                   << "directory"
                                   << "选择工程目录"
                                   << "";
    QTest::newRow("old project") << "btnOldPro"
                                 << "/tmp/pro/lumo.prozaf"
                                 << "open"
                                 << "打开工程文件"
                                 << "*.prozaf";
    QTest::newRow("old cancelled") << "btnOldPro"
                                   << ""
                                   << "open"
                                   << "打开工程文件"
                                   << "*.prozaf";
}

// Both dialogs start where the user chose last, not beside the working directory.
void TestZafDialogs::startDialogChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, filter);

    // A temporary directory gives a real folder that differs from the working directory, so a
    // match on dir proves the remembered folder was used.
    QTemporaryDir last;
    rememberDialogFolder(last.path());
    ScriptedPrompt prompt;
    prompt.answer(answer);
    DlgNewPro dialog;
    QSignalSpy newPro(&dialog, &DlgNewPro::newPro);
    QSignalSpy oldPro(&dialog, &DlgNewPro::oldPro);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);

    // Exactly one file dialog must be asked for per click. kind "directory" goes with the
    // new-project button and "open" with the existing-project button.
    QCOMPARE(prompt.dialogs.size(), 1);
    const ScriptedPrompt::Dialog &asked = prompt.dialogs.first();
    QCOMPARE(asked.kind, kind);
    QCOMPARE(asked.caption, caption);
    QCOMPARE(asked.dir, last.path());
    QCOMPARE(asked.filter, filter);

    // An empty answer stands for a cancelled file dialog. For example, the "old project" row must
    // fire oldPro once with "/tmp/pro/lumo.prozaf", leave newPro silent, and close the dialog as
    // Accepted.
    const bool chosen = !answer.isEmpty();
    QSignalSpy &fired = button == "btnNewPro" ? newPro : oldPro;
    QSignalSpy &silent = button == "btnNewPro" ? oldPro : newPro;
    QCOMPARE(fired.size(), chosen ? 1 : 0);
    if (chosen)
        QCOMPARE(fired.first().first().toString(), answer);
    QCOMPARE(silent.size(), 0);
    // After a cancel the start-up dialog stays open so the user can choose again.
    QCOMPARE(dialog.isVisible(), !chosen);
    if (chosen)
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

namespace {

// A character of key 0x0A at (30, 40), 20 x 10, rotation centre moved off the middle.
struct EditorFixture
{
    // The fractional position (30.7, 40.2) and centre x 4.9 let the tests see whether the editor
    // writes back its whole-number spin values.
    EditorFixture()
    {
        item = new Character(QRect(0, 0, 20, 10), false);
        item->setPos(30.7, 40.2);
        characterFields(item)->asc = 0x0A;
        characterFields(item)->rc_x = 4.9;
        characterFields(item)->rc_y = 3;
        // Once added, the item belongs to the scene and is destroyed with it.
        scene.addItem(item);
        // The editor gets a parent widget, so its window modality has a window to block.
        editor = new FrmPropertyEdit(item, &scene, &owner);
        changes.reset(new QSignalSpy(editor, &FrmPropertyEdit::changeItem));
    }
    // editor is a QPointer, so if the editor has already deleted itself (it is WA_DeleteOnClose)
    // this delete acts on a null pointer and does nothing.
    ~EditorFixture() { delete editor; }
    QLineEdit *key() const { return editor->findChild<QLineEdit *>("editAsc"); }
    QSpinBox *spin(const QString &name) const { return editor->findChild<QSpinBox *>(name); }

    // Declared before editor and changes, so it is destroyed after them in the member destruction
    // order.
    QWidget owner;
    FontScene scene;
    GraphicsRectItem *item;
    QPointer<FrmPropertyEdit> editor;
    QScopedPointer<QSignalSpy> changes;
};

} // namespace

void TestZafDialogs::editorShowsCharacter()
{
    // The editor emits this debug line on opening, with the key in decimal (0x0A is 10). It must
    // appear exactly as given.
    QTest::ignoreMessage(QtDebugMsg, "编辑窗口 asc=10");
    EditorFixture f;
    QCOMPARE(f.editor->windowTitle(), QStringLiteral("字符编辑"));
    QCOMPARE(f.editor->windowModality(), Qt::WindowModal);
    QVERIFY(f.editor->testAttribute(Qt::WA_DeleteOnClose));
    // Key 0x0A is shown as lowercase hex without a leading zero: "a", not "0A".
    QCOMPARE(f.key()->text(), QStringLiteral("a"));
    const QList<QPair<QString, int>> shown = { { "spinX", 30 }, { "spinY", 40 },
        { "spinWidth", 20 }, { "spinHeight", 10 }, { "spinRcX", 4 }, { "spinRcY", 3 } };
    for (const auto &field : shown) {
        QSpinBox *spin = f.spin(field.first);
        QVERIFY2(spin, qPrintable(field.first));
        QCOMPARE(spin->value(), field.second);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 9999);
    }
    // Opening the editor emits no changeItem and writes nothing back. The key stays 0x0A and the
    // position keeps its fractions, though the spin boxes show 30 and 40.
    QCOMPARE(f.changes->size(), 0);
    QCOMPARE(characterFields(f.item)->asc, 0x0A);
    QCOMPARE(f.item->pos(), QPointF(30.7, 40.2));
}

// The English catalogue finds the texts under their own classes' contexts.
void TestZafDialogs::textsTranslate()
{
    // The translator is installed before the widgets are built, since their texts are looked up at
    // construction.
    QTranslator translator;
    QVERIFY(loadCatalogue(&translator, 1, zafCatalogue));
    QCoreApplication::installTranslator(&translator);
    const DlgNewPro dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("path select"));
    QCOMPARE(
        dialog.findChild<QPushButton *>("btnOldPro")->text(), QStringLiteral("existing folder"));
    QTest::ignoreMessage(QtDebugMsg, "编辑窗口 asc=10");
    const EditorFixture f;
    QCOMPARE(f.editor->windowTitle(), QStringLiteral("character edit"));
    QStringList labels;
    for (const QLabel *label : f.editor->findChildren<QLabel *>())
        labels.append(label->text());
    // The catalogue leaves the x and y labels as they are.
    QCOMPARE(labels,
        QStringList({ "key(0x):", "x：", "y：",
            "width:", "height:", "Center of rotation X:", "Center of rotation Y:" }));
    QCoreApplication::removeTranslator(&translator);
}

void TestZafDialogs::editorKeyTyped()
{
    QTest::ignoreMessage(QtDebugMsg, "编辑窗口 asc=10");
    EditorFixture f;
    // Clearing first leaves room for two typed hex digits in the key field.
    f.key()->clear();
    QTest::keyClicks(f.key(), "1F");
    QCOMPARE(f.key()->text(), QStringLiteral("1F"));
    // The field is read as hex: "1F" becomes 0x1F, which is 31.
    QCOMPARE(characterFields(f.item)->asc, 31);
    // Two changeItem signals are expected for this edit in all, and the last one must carry the
    // edited item.
    QCOMPARE(f.changes->size(), 2);
    QCOMPARE(f.changes->last().first().value<GraphicsRectItem *>(), f.item);
}

void TestZafDialogs::editorKeyRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    // "third digit" checks the two-digit limit, and the two other rows check letters outside 0-9
    // and A-F, alone and after a digit.
    QTest::newRow("third digit") << "1F"
                                 << "3";
    QTest::newRow("non-hex letter") << ""
                                    << "g";
    QTest::newRow("non-hex after digit") << "1"
                                         << "x";
}

void TestZafDialogs::editorKeyRefused()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QTest::ignoreMessage(QtDebugMsg, "编辑窗口 asc=10");
    EditorFixture f;
    // setText is not counted as an edit: the expected signal count of zero includes it, and the
    // key is read only after it.
    f.key()->setText(before);
    const int key = characterFields(f.item)->asc;
    QTest::keyClicks(f.key(), typed);
    // A refused keystroke must leave no trace: text, stored key and signal count all stay as they
    // were.
    QCOMPARE(f.key()->text(), before);
    QCOMPARE(characterFields(f.item)->asc, key);
    QCOMPARE(f.changes->size(), 0);
}

void TestZafDialogs::editorSpinChanges_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("centre");
    // Each row changes one spin box. The untouched fields must keep their original values,
    // fractions included; for example, setting x to 100 leaves y at 40.2.
    QTest::newRow("x") << "spinX" << 100 << QPointF(100, 40.2) << QSizeF(20, 10) << QPointF(4.9, 3);
    QTest::newRow("y") << "spinY" << 7 << QPointF(30.7, 7) << QSizeF(20, 10) << QPointF(4.9, 3);
    QTest::newRow("width") << "spinWidth" << 55 << QPointF(30.7, 40.2) << QSizeF(55, 10)
                           << QPointF(4.9, 3);
    // Height 0 and centre y 9999 test the two ends of the 0..9999 spin range.
    QTest::newRow("height") << "spinHeight" << 0 << QPointF(30.7, 40.2) << QSizeF(20, 0)
                            << QPointF(4.9, 3);
    QTest::newRow("centre x") << "spinRcX" << 12 << QPointF(30.7, 40.2) << QSizeF(20, 10)
                              << QPointF(12, 3);
    QTest::newRow("centre y") << "spinRcY" << 9999 << QPointF(30.7, 40.2) << QSizeF(20, 10)
                              << QPointF(4.9, 9999);
}

void TestZafDialogs::editorSpinChanges()
{
    QFETCH(QString, spin);
    QFETCH(int, value);
    QFETCH(QPointF, pos);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, centre);
    QTest::ignoreMessage(QtDebugMsg, "编辑窗口 asc=10");
    EditorFixture f;
    // setValue emits valueChanged like a user change, so the editor must react with exactly one
    // changeItem.
    f.spin(spin)->setValue(value);
    QCOMPARE(f.changes->size(), 1);
    QCOMPARE(f.changes->first().first().value<GraphicsRectItem *>(), f.item);
    QCOMPARE(f.item->pos(), pos);
    QCOMPARE(QSizeF(f.item->width(), f.item->height()), size);
    // The bounding rectangle stays anchored at (0, 0) and takes the new size, so only its extent
    // changes.
    QCOMPARE(f.item->boundingRect(), QRectF(QPointF(0, 0), size));
    QCOMPARE(QPointF(characterFields(f.item)->rc_x, characterFields(f.item)->rc_y), centre);
    QCOMPARE(characterFields(f.item)->asc, 0x0A);
}

void TestZafDialogs::iconLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The logo is the only icon not sized 32 x 32.
    QTest::newRow("logo") << "logo" << QSize(85, 44);
    const char *const names[] = {
        "new",
        "open",
        "save",
        "delete",
        "cut",
        "copy",
        "paste",
        "undo",
        "redo",
        "zoomin",
        "zoomout",
        "arrow",
        "rect",
        "scan",
        "rotatepoint",
        "align_right",
        "align_left",
        "align_vcenter",
        "align_hcenter",
        "align_top",
        "align_bottom",
        "align_horzeven",
        "align_verteven",
        "align_height",
        "align_width",
        "align_all",
        "merge",
        "bringtofront",
        "sendtoback",
        "ZAF",
        "addPic",
        "delPic",
        "font",
        "hide",
        "show",
        "edit",
    };
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(32, 32);
}

void TestZafDialogs::iconLoads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap(QStringLiteral(":/icons/%1.png").arg(name));
    // A null pixmap means the file is missing from the registered resource or could not be read.
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), size);
    // Every icon must carry an alpha channel.
    QVERIFY(pixmap.hasAlphaChannel());
}

// QTEST_MAIN creates the application object, so the widgets and file dialogs here have one to run
// under.
QTEST_MAIN(TestZafDialogs)
#include "tst_zafdialogs.moc"
