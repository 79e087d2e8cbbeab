/*
 * Builds the KPX tool's window by hand and drives a build from it. setupUi places every widget at
 * a fixed position in a fixed 1000 by 620 form. setupActions adds the generate shortcut and the
 * About button in the custom title bar, and retranslateUi sets the texts and then fits sizes to
 * them. restore loads KpxMemory into the widgets and only then connects their change signals to
 * remember, which writes the whole state back on each change. generateKpx reads the included
 * files, calls buildKpx, saves the bytes where the user chooses and remembers that output.
 */
#include "mainwindow.h"

#include "about.h"
#include "defaultsuffix.h"
#include "dialogfolder.h"
#include "filebytes.h"
#include "inputproblem.h"
#include "panelfit.h"
#include "pathlabel.h"
#include "prompt.h"
#include "screenfit.h"
#include "shortcuts.h"
#include "textfit.h"
#include "title.h"
#include "windowframe.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

namespace kpxtool {

namespace {

const char panelStyle[]
    = "background-color: rgb(242, 242, 242);\nborder: 1px solid rgb(200,200,200);";
const char greenButtonStyle[] = "color: rgb(255, 255, 255);\nbackground-color: rgb(103, 194, 58);\n"
                                "border-radius:5px;";
const char blueButtonStyle[] = "color: rgb(255, 255, 255);\nbackground-color: rgb(64,158,255);\n"
                               "border-radius:5px;";

QFont pointFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

// Creates a child of parent with an object name and absolute geometry, owned by parent. A font is
// set only when points is positive, so 0 keeps the inherited font.
template <class Widget>
Widget *place(
    QWidget *parent, const char *name, int x, int y, int width, int height, int points = 0)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, width, height);
    if (points > 0)
        widget->setFont(pointFont(points));
    return widget;
}

QWidget *panel(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    auto *widget = place<QWidget>(parent, name, x, y, width, height);
    // Scoped to the panel itself so that its labels keep no border of their own.
    widget->setStyleSheet(
        QStringLiteral("QWidget#%1{%2}").arg(QLatin1String(name), QLatin1String(panelStyle)));
    return widget;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int x, int y, int width, int height,
    int minimum, int maximum, int value)
{
    auto *box = place<QSpinBox>(parent, name, x, y, width, height);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

const char defaultOutputName[] = "startup.KPX";

QString folderOf(const QString &path)
{
    // An empty path stays empty, so firstExisting skips it.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// The first of `folders` that still exists, else where the program's dialogs last were
// (the home folder at first).
QString firstExisting(const QStringList &folders)
{
    for (const QString &folder : folders) {
        // Empty entries and folders that no longer exist are skipped.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return dialogStartFolder();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // setupUi must run first, because every later step uses the widgets it creates.
    setupUi();
    // The window is frameless, so moving, maximizing, minimizing and closing go through the Title
    // signals connected below.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);
    // Cleared labels and Speaker form a consistent baseline, which restore then overrides with the
    // stored state.
    touchPathLabel->clear();
    variablesPathLabel->clear();
    speakerButton->setChecked(true);
    setSpeakerFieldsVisible(true);
    restore();
    setWindowIcon(QIcon(QStringLiteral(":/icons/kpxtool.png")));
    new WindowFrame(this, titleBar, [this]() { titleMax(); });
    fitToAvailableScreen(this);
    connect(titleBar, &Title::titlePress, this, &MainWindow::titlePress);
    connect(titleBar, &Title::titleMove, this, &MainWindow::titleMove);
    connect(titleBar, &Title::max, this, &MainWindow::titleMax);
    connect(titleBar, &Title::min, this, &MainWindow::titleMin);
    connect(titleBar, &Title::close, this, &MainWindow::close);
}

void MainWindow::setupUi()
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(1000, 620);
    setMinimumSize(1000, 620);
    // Equal minimum and maximum sizes stop the window from being resized by dragging.
    setMaximumSize(1000, 620);
    setStyleSheet(QStringLiteral("QMainWindow#MainWindow{border: 1px solid rgb(200,200,200);"
                                 "background-color: rgb(255, 255, 255);}"));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));

    titleBar = new Title(central, TitleStyle::Signalling);
    titleBar->setObjectName(QStringLiteral("widget_title"));
    titleBar->setGeometry(0, 0, 1001, 40);
    titleBar->setMaximumHeight(40);

    filePanel = panel(central, "widget", 70, 70, 854, 208);
    fileHeading = place<QLabel>(filePanel, "label_6", 20, 30, 291, 21, 14);
    touchIncluded = place<QCheckBox>(filePanel, "checkBox", 10, 80, 190, 20, 12);
    // Right-to-left places the check box after its text.
    touchIncluded->setLayoutDirection(Qt::RightToLeft);
    openTouchButton = place<QPushButton>(filePanel, "pushButton_3", 220, 70, 170, 30, 10);
    openTouchButton->setStyleSheet(QLatin1String(greenButtonStyle));
    touchPathLabel = place<PathLabel>(filePanel, "label_7", 410, 80, 411, 20);
    variablesIncluded = place<QCheckBox>(filePanel, "checkBox_2", 10, 150, 190, 20, 12);
    variablesIncluded->setLayoutDirection(Qt::RightToLeft);
    openVariablesButton = place<QPushButton>(filePanel, "pushButton_4", 220, 140, 170, 30, 10);
    openVariablesButton->setStyleSheet(QLatin1String(greenButtonStyle));
    variablesPathLabel = place<PathLabel>(filePanel, "label_8", 410, 150, 411, 20);

    startPanel = panel(central, "widget_2", 70, 310, 414, 208);
    startPanel->setFixedSize(414, 208);
    startHeading = place<QLabel>(startPanel, "label_9", 10, 30, 381, 21, 14);
    pageFileIdLabel = place<QLabel>(startPanel, "label_2", 40, 90, 141, 16, 12);
    // The page file ID defaults to 32, and both start IDs take 0 to 65535.
    pageFileIdBox = spinBox(startPanel, "spinBox_1", 210, 90, 150, 20, 0, 65535, 32);
    startPageIdLabel = place<QLabel>(startPanel, "label_3", 40, 140, 141, 16, 12);
    startPageIdBox = spinBox(startPanel, "spinBox_2", 210, 140, 150, 20, 0, 65535, 0);
    for (QSpinBox *box : { pageFileIdBox, startPageIdBox })
        box->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));

    soundPanel = panel(central, "widget_3", 510, 310, 414, 208);
    soundPanel->setFixedSize(414, 208);
    soundHeading = place<QLabel>(soundPanel, "label_10", 20, 20, 361, 21, 14);
    buzzerButton = place<QRadioButton>(soundPanel, "radioButton", 10, 60, 135, 16, 12);
    speakerButton = place<QRadioButton>(soundPanel, "radioButton_2", 150, 60, 130, 16, 12);
    silentButton = place<QRadioButton>(soundPanel, "radioButton_3", 290, 60, 120, 16, 12);
    audioFileIdLabel = place<QLabel>(soundPanel, "label_4", 50, 110, 141, 16, 12);
    audioFileIdBox = spinBox(soundPanel, "spinBox_3", 210, 110, 150, 22, -1, 65534, 0);
    audioIdLabel = place<QLabel>(soundPanel, "label_5", 50, 140, 131, 16, 12);
    audioIdBox = spinBox(soundPanel, "spinBox_4", 210, 140, 150, 22, 0, 65535, 0);

    generateButton = place<QPushButton>(central, "pushButton_2", 400, 550, 200, 40, 10);
    generateButton->setMinimumSize(200, 40);
    generateButton->setStyleSheet(QLatin1String(blueButtonStyle));

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menubar"));
    setMenuBar(menu);
    // The form keeps its size; on a screen too small for the window it scrolls.
    central->setFixedSize(1000, 620 - menu->sizeHint().height());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("centralScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background: transparent;}"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(central);
    central->setAutoFillBackground(false);
    setCentralWidget(scroll);
    // setupActions must come before retranslateUi, which sets the texts of the actions and of the
    // About button that setupActions creates.
    setupActions();

    retranslateUi();
    connect(openTouchButton, &QPushButton::clicked, this, &MainWindow::openTouchFile);
    connect(openVariablesButton, &QPushButton::clicked, this, &MainWindow::openVariablesFile);
    connect(buzzerButton, &QRadioButton::clicked, this, &MainWindow::chooseBuzzer);
    connect(speakerButton, &QRadioButton::clicked, this, &MainWindow::chooseSpeaker);
    connect(silentButton, &QRadioButton::clicked, this, &MainWindow::chooseSilent);
    connect(generateButton, &QPushButton::clicked, this, &MainWindow::generateKpx);
}

void MainWindow::retranslateUi()
{
    // The same name as the title bar draws.
    setWindowTitle(tr("KPX工具"));
    fileHeading->setText(tr("文件夹选择"));
    touchIncluded->setText(tr("13触控文件是否存在"));
    openTouchButton->setText(tr("打开13触控文件(&T)"));
    variablesIncluded->setText(tr("14变量文件是否存在"));
    openVariablesButton->setText(tr("打开14变量文件(&V)"));
    startHeading->setText(tr("上电启动页面设置"));
    pageFileIdLabel->setText(tr("页面文件ID（RPL）"));
    startPageIdLabel->setText(tr("启动页面ID"));
    soundHeading->setText(tr("触控伴音文件（ZVA）ID"));
    buzzerButton->setText(tr("蜂鸣器伴音"));
    speakerButton->setText(tr("扬声器伴音"));
    silentButton->setText(tr("静音模式"));
    audioFileIdLabel->setText(tr("伴音文件ID（ZVA）"));
    audioIdLabel->setText(tr("伴音ID"));
    generateButton->setText(tr("生成KPX文件"));
    actionGenerate->setText(tr("生成KPX文件"));
    actionAbout->setText(tr("关于"));
    // The About button shows the action's text, so both change language together.
    aboutButton->setText(actionAbout->text());
    refreshShortcutTooltips(this);
    // Button tooltips are copied from the actions after refreshShortcutTooltips has run on the
    // window.
    generateButton->setToolTip(actionGenerate->toolTip());
    aboutButton->setToolTip(actionAbout->toolTip());
    // Sizes are fitted last because they depend on the texts just set.
    growToFitText(centralWidget());
    fitPanelRows({ { filePanel }, { startPanel, soundPanel } });
}

void MainWindow::setupActions()
{
    actionGenerate = new QAction(this);
    actionGenerate->setObjectName(QStringLiteral("actionGenerate"));
    // The action is added to the window itself, so Ctrl+G works although no menu holds it.
    setActionShortcut(actionGenerate, QKeySequence(Qt::CTRL | Qt::Key_G));
    addAction(actionGenerate);
    connect(actionGenerate, &QAction::triggered, this, &MainWindow::generateKpx);
    actionAbout = makeAboutAction(this);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    // The menu bar stays empty: About sits in the title bar, beside the window buttons.
    aboutButton = new QPushButton(titleBar);
    aboutButton->setObjectName(QStringLiteral("btnAbout"));
    aboutButton->setFlat(true);
    aboutButton->setStyleSheet(
        QStringLiteral("background-color:transparent;color: rgb(255, 255, 255);"));
    // The button is inserted just before the minimize button in the title bar's layout.
    titleBar->barLayout->insertWidget(titleBar->barLayout->indexOf(titleBar->btnMin), aboutButton);
    // Clicking the button triggers the action, so the button and the action's shortcut both reach
    // showAbout.
    connect(aboutButton, &QPushButton::clicked, actionAbout, &QAction::trigger);
}

void MainWindow::showAbout()
{
    Prompt::current().about(this, tr("关于"),
        tr("KPX工具 %1\n\n生成Lumo显示模块的启动配置文件（*.KPX）。\n\n"
           "图标与标题图片由本项目自己的绘图程序（scripts/make-icons.cpp）绘制，"
           "与程序一同发布，不含第三方图标，也不受第三方许可约束。")
            .arg(programVersion()));
}

// The chosen files, the settings and the folders come back as the last run left them.
void MainWindow::restore()
{
    m_memory = KpxMemory::load();
    touchPathLabel->setPath(m_memory.touchPath);
    variablesPathLabel->setPath(m_memory.variablesPath);
    touchIncluded->setChecked(m_memory.touchIncluded);
    variablesIncluded->setChecked(m_memory.variablesIncluded);
    pageFileIdBox->setValue(m_memory.settings.pageFileId);
    startPageIdBox->setValue(m_memory.settings.startPageId);
    audioFileIdBox->setValue(m_memory.settings.audioFileId);
    audioIdBox->setValue(m_memory.settings.audioId);
    buzzerButton->setChecked(m_memory.settings.sound == KpxSound::Buzzer);
    silentButton->setChecked(m_memory.settings.sound == KpxSound::Silent);
    speakerButton->setChecked(m_memory.settings.sound == KpxSound::Speaker);
    // Visibility follows the stored sound here, since setChecked does not emit clicked and so does
    // not reach the chooseX slots.
    setSpeakerFieldsVisible(m_memory.settings.sound == KpxSound::Speaker);

    // Every value is set before any change signal is connected, so loading does not call remember
    // and save a half-restored state.
    for (QCheckBox *box : { touchIncluded, variablesIncluded })
        connect(box, &QCheckBox::toggled, this, &MainWindow::remember);
    for (QSpinBox *box : { pageFileIdBox, startPageIdBox, audioFileIdBox, audioIdBox })
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::remember);
    for (QRadioButton *button : { buzzerButton, speakerButton, silentButton })
        connect(button, &QRadioButton::toggled, this, &MainWindow::remember);
}

// Saves the whole state at once, so any single change rewrites every key.
void MainWindow::remember()
{
    m_memory.touchPath = touchPathLabel->path();
    m_memory.variablesPath = variablesPathLabel->path();
    m_memory.touchIncluded = touchIncluded->isChecked();
    m_memory.variablesIncluded = variablesIncluded->isChecked();
    m_memory.settings = settings();
    m_memory.save();
}

void MainWindow::titlePress(QPoint p)
{
    m_titleDrag.press(this, p);
}

void MainWindow::titleMove(QPoint p)
{
    m_titleDrag.move(this, p);
}

void MainWindow::titleMax()
{
    // A maximized window is restored through showRestored; any other window is maximized.
    if (isMaximized())
        showRestored(this);
    else
        setWindowState(Qt::WindowMaximized);
}

void MainWindow::titleMin()
{
    setWindowState(Qt::WindowMinimized);
}

// The ID fields only matter for Speaker, the one sound whose header field carries them.
void MainWindow::setSpeakerFieldsVisible(bool visible)
{
    for (QWidget *field :
        { static_cast<QWidget *>(audioFileIdLabel), static_cast<QWidget *>(audioIdLabel),
            static_cast<QWidget *>(audioFileIdBox), static_cast<QWidget *>(audioIdBox) })
        field->setVisible(visible);
}

void MainWindow::chooseBuzzer()
{
    setSpeakerFieldsVisible(false);
}

void MainWindow::chooseSpeaker()
{
    setSpeakerFieldsVisible(true);
}

void MainWindow::chooseSilent()
{
    setSpeakerFieldsVisible(false);
}

// A chosen file's folder is where the next dialog for it starts.
QString MainWindow::chooseInput(QString *folder, const QString &otherFolder)
{
    // The dialog starts in this file's last folder, else in the other input's folder, else in the
    // general dialog folder.
    const QString path = Prompt::current().getOpenFileName(
        this, QString(), firstExisting({ *folder, otherFolder }), tr("触控与变量文件 (*bin)"));
    // A cancelled dialog returns an empty path and leaves folder unchanged.
    if (!path.isEmpty())
        *folder = folderOf(path);
    rememberDialogFolder(path);
    return path;
}

// A file just chosen is meant to go in; a cancelled dialog changes nothing.
void MainWindow::useInput(const QString &path, PathLabel *label, QCheckBox *include)
{
    if (path.isEmpty())
        return;
    label->setPath(path);
    // Ticking the box calls remember only if the box was unticked, so the explicit call below
    // saves the new path either way.
    include->setChecked(true);
    remember();
}

void MainWindow::openTouchFile()
{
    useInput(chooseInput(&m_memory.touchFolder, m_memory.variablesFolder), touchPathLabel,
        touchIncluded);
}

void MainWindow::openVariablesFile()
{
    useInput(chooseInput(&m_memory.variablesFolder, m_memory.touchFolder), variablesPathLabel,
        variablesIncluded);
}

KpxSettings MainWindow::settings() const
{
    KpxSettings settings;
    settings.pageFileId = pageFileIdBox->value();
    settings.startPageId = startPageIdBox->value();
    // Speaker is chosen whenever neither of the other two buttons is checked.
    settings.sound = buzzerButton->isChecked() ? KpxSound::Buzzer
        : silentButton->isChecked()            ? KpxSound::Silent
                                               : KpxSound::Speaker;
    settings.audioFileId = audioFileIdBox->value();
    settings.audioId = audioIdBox->value();
    return settings;
}

// An included file replaces its builder data, a file left out clears it.
bool MainWindow::readIncluded(const QCheckBox *include, const QPushButton *open,
    const PathLabel *path, QByteArray *data, const QString &name)
{
    if (!include->isChecked()) {
        data->clear();
        return true;
    }
    QString error;
    // On failure the warning names the file, its path, the system's reason, and the button and box
    // texts as shown, and false stops the build.
    if (readWholeFile(path->path(), data, &error))
        return true;
    Prompt::current().warning(this, tr("警告"),
        InputProblem::text(name, path->path(), error, open->text(), include->text()));
    return false;
}

bool MainWindow::readInputs()
{
    // && stops at the first unreadable file, so at most one warning is shown.
    return readIncluded(
               touchIncluded, openTouchButton, touchPathLabel, &m_touchData, tr("13触控文件"))
        && readIncluded(variablesIncluded, openVariablesButton, variablesPathLabel, &m_variableData,
            tr("14变量文件"));
}

void MainWindow::generateKpx()
{
    if (!readInputs())
        return;
    KpxSources sources;
    // The include flags are read from the boxes again, and buildKpx ignores the data of an
    // unticked file.
    sources.touchIncluded = touchIncluded->isChecked();
    sources.touch = m_touchData;
    sources.variablesIncluded = variablesIncluded->isChecked();
    sources.variables = m_variableData;
    const KpxBuild build = buildKpx(sources, settings(), QDateTime::currentDateTime());
    // A refusal is reported before the save dialog, so no output is chosen or written.
    if (build.refusal != KpxRefusal::None) {
        Prompt::current().warning(this, tr("警告"),
            kpxRefusalText(build, variablesPathLabel->path(), m_variableData.size()));
        return;
    }

    const QString path = withDefaultSuffix(Prompt::current().getSaveFileName(this, QString(),
                                               outputSuggestion(), QStringLiteral("*.KPX")),
        QStringLiteral("KPX"));
    if (path.isEmpty())
        return;
    QString error;
    // On a write failure nothing is remembered, so the next suggestion is still the last output
    // that was written.
    if (!writeWholeFile(path, build.bytes, &error)) {
        Prompt::current().warning(this, tr("警告"), tr("KPX文件%1写入失败：%2").arg(path, error));
        return;
    }
    // The output's folder and name become the next suggestion, and remember saves them together
    // with the rest.
    m_memory.outputFolder = folderOf(path);
    rememberDialogFolder(path);
    m_memory.outputName = QFileInfo(path).fileName();
    remember();
    Prompt::current().information(this, tr("提示"),
        tr("KPX文件生成完成！") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

// The folder and name of the last file written, else a first name beside the inputs.
QString MainWindow::outputSuggestion() const
{
    // The output folder comes first, then the variable and touch folders, then the general dialog
    // folder.
    const QString folder
        = firstExisting({ m_memory.outputFolder, m_memory.variablesFolder, m_memory.touchFolder });
    // The last written name is kept even when its folder no longer exists.
    const QString name
        = m_memory.outputName.isEmpty() ? QLatin1String(defaultOutputName) : m_memory.outputName;
    return QDir(folder).filePath(name);
}

} // namespace kpxtool
