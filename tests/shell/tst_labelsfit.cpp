#include "programwindow.h"
#include "scriptedprompt.h"
#include "sharppixmap.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QString shownText(QString text)
{
    // An ampersand marks the mnemonic and is not drawn; "&&" draws one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a widget leaves for its text, or -1 for widgets whose text is not at stake.
int roomForText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return -1;
        const int indent = label->indent() > 0 ? label->indent() : 0;
        return label->contentsRect().width() - 2 * label->margin() - indent;
    }
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    const bool kind = qobject_cast<const QPushButton *>(widget) || widget->inherits("QCheckBox")
        || widget->inherits("QRadioButton");
    if (!button || !kind || button->text().isEmpty())
        return -1;
    int room = button->width();
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    if (!qobject_cast<const QPushButton *>(widget)) {
        const QStyle *style = widget->style();
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    }
    return room;
}

QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return shownText(label->text());
    return shownText(static_cast<const QAbstractButton *>(widget)->text());
}

// Every visible label, button and check box under `window` whose text is wider than the
// room it has, as "name: text (text width > room)".
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const int room = roomForText(widget);
        if (room < 0)
            continue;
        const QString text = shownText(widget);
        const int needed = widestLine(widget->fontMetrics(), text);
        if (needed > room)
            clipped.append(QStringLiteral("%1: %2 (%3 > %4)")
                               .arg(widget->objectName(), text)
                               .arg(needed)
                               .arg(room));
    }
    return clipped;
}

// Where a widget draws its text, with a check box's indicator and a button's icon, in its
// own coordinates: at the leading edge, or centred on a push button or as the label says.
QRect textBox(const QWidget *widget)
{
    const QString text = shownText(widget);
    const QFontMetrics metrics = widget->fontMetrics();
    const int used = widget->width() - roomForText(widget) + widestLine(metrics, text);
    int height = metrics.height() * (text.count(QLatin1Char('\n')) + 1);
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        alignment = label->alignment();
    else if (qobject_cast<const QPushButton *>(widget))
        alignment = Qt::AlignCenter;
    else
        height = qMax(height, widget->style()->pixelMetric(QStyle::PM_IndicatorHeight));
    const QSize size = QSize(used, height).boundedTo(widget->size());
    return QStyle::alignedRect(widget->layoutDirection(), alignment, size, widget->rect());
}

// Every visible text under `window` that a widget around it cuts off, as "name: text (cut
// by name)": a text that fits its own widget is still lost where that widget reaches past
// the edge of its panel. Beyond a scroll area's viewport the text can be scrolled to.
QStringList textsCutByParents(const QWidget *window)
{
    QStringList cut;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || roomForText(widget) < 0)
            continue;
        const QRect box = textBox(widget);
        for (const QWidget *parent = widget->parentWidget(); parent;
             parent = parent->parentWidget()) {
            const auto *scroll = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
            if (scroll && scroll->viewport() == parent)
                break;
            const QRect inParent(widget->mapTo(parent, box.topLeft()), box.size());
            if (!parent->rect().contains(inParent)) {
                cut.append(QStringLiteral("%1: %2 (cut by %3)")
                               .arg(widget->objectName(), shownText(widget), parent->objectName()));
                break;
            }
            if (parent == window)
                break;
        }
    }
    return cut;
}

// Texts placed by hand that run into one another, as "name / name": a label grown over its
// neighbour hides the neighbour's text as surely as a clipped one.
QStringList overlappingTexts(const QWidget *window)
{
    QList<const QWidget *> placed;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        const bool inLayout = parent && parent->layout()
            && parent->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
        if (widget->isVisibleTo(window) && !inLayout && roomForText(widget) >= 0)
            placed.append(widget);
    }
    QStringList overlapping;
    for (int i = 0; i < placed.size(); ++i) {
        for (int j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->parentWidget() == placed[j]->parentWidget()
                && placed[i]->geometry().intersects(placed[j]->geometry()))
                overlapping.append(
                    placed[i]->objectName() + QStringLiteral(" / ") + placed[j]->objectName());
        }
    }
    return overlapping;
}

} // namespace

// At the scale factor this run was started with, no window of the program cuts a text off,
// in either language.
class TestLabelsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void highDpiIsOn();
    void iconsAreSharp();
    void everyTextFits_data();
    void everyTextFits();

private:
    QTemporaryDir m_home;
};

void TestLabelsFit::initTestCase()
{
    initShellResources();
    program::initResources();
    QVERIFY(m_home.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.path());
}

void TestLabelsFit::highDpiIsOn()
{
    // Qt 6 has no such switches: it is always on.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
#endif
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(qApp->devicePixelRatio(), factor);
}

// Icons are drawn from pictures of the screen's density, not blown up.
void TestLabelsFit::iconsAreSharp()
{
    const qreal ratio = qApp->devicePixelRatio();
    for (const char *name : { ":/icons/min.png", ":/icons/close.png", ":/icons/logo.png" }) {
        const QIcon icon = sharpIcon(QLatin1String(name));
        const QSize size = QImage(QLatin1String(name)).size();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        const QPixmap pixmap = icon.pixmap(size);
#else
        // Qt 6 asks for the ratio of the window the icon is painted on, as buttons do.
        const QPixmap pixmap = icon.pixmap(size, ratio);
#endif
        QVERIFY2(pixmap.devicePixelRatio() >= qMin(ratio, 2.0), name);
        // At 150 % a side of an odd number of pixels rounds either way.
        QVERIFY(qAbs(pixmap.width() - size.width() * pixmap.devicePixelRatio()) <= 1);
        QVERIFY(qAbs(pixmap.height() - size.height() * pixmap.devicePixelRatio()) <= 1);
    }
    // The title strip and the logo are painted as pictures, not icons.
    for (const char *name : { ":/icons/title.png", ":/icons/logo.png" }) {
        const QPixmap pixmap = sharpPixmap(QLatin1String(name));
        QVERIFY2(pixmap.devicePixelRatio() >= qMin(ratio, 2.0), name);
        QCOMPARE(pixmap.size() / pixmap.devicePixelRatio(), QImage(QLatin1String(name)).size());
    }
}

void TestLabelsFit::everyTextFits_data()
{
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("dialog");
    for (const bool translated : { false, true }) {
        const char *language = translated ? "catalogue" : "source texts";
        QTest::addRow("MainWindow, %s", language) << translated << QString();
        for (const auto &dialog : program::dialogs())
            QTest::addRow("%s, %s", qPrintable(dialog.first), language)
                << translated << dialog.first;
    }
}

void TestLabelsFit::everyTextFits()
{
    QFETCH(bool, translated);
    QFETCH(QString, dialog);
    QTranslator translator;
    if (translated) {
        QVERIFY(loadCatalogue(&translator, program::catalogue().loadWhen, program::catalogue()));
        qApp->installTranslator(&translator);
    }
    ScriptedPrompt prompt;
    QWidget owner;
    std::unique_ptr<program::Window> main;
    std::unique_ptr<QWidget> other;
    QWidget *window = nullptr;
    if (dialog.isEmpty()) {
        main.reset(new program::Window);
        window = main->top;
        // The offscreen screen is 800 x 600 device pixels, a tiny 400 x 300 at 200 %; the
        // window is measured at the size it asks for on a common screen instead.
        window->setWindowState(Qt::WindowNoState);
        window->resize(QSize(1280, 800).expandedTo(window->minimumSizeHint()));
    } else {
        for (const auto &entry : program::dialogs()) {
            if (entry.first == dialog)
                other.reset(entry.second(&owner));
        }
        if (!other)
            QFAIL("no such window");
        window = other.get();
        window->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList clipped
        = clippedTexts(window) + textsCutByParents(window) + overlappingTexts(window);
    qApp->removeTranslator(&translator);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
}

int main(int argc, char **argv)
{
    // As the programs start: scaling switched on before the application exists.
    enableHighDpi();
    QApplication app(argc, argv);
    TestLabelsFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_labelsfit.moc"
