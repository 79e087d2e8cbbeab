// Building the touch tool's window: outer frame, menu, tool bars, page list, view and
// property panel.
#include "mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "about.h"
#include "alignactions.h"
#include "editingcommands.h"
#include "flowdock.h"
#include "linetoolbar.h"
#include "makeaction.h"
#include "pagescene.h"
#include "title.h"
#include "touchareas.h"
#include "touchworkspace.h"
#include "viewnavigation.h"
#include "windowframe.h"

namespace touchtool {

namespace {

// Given to each of the four tool bars in setupToolBars; on the alignment bar it is then replaced
// by alignBarStyle.
const char toolBarStyle[] = "Background-Color:rgb(255,255,255);border: 0px;";
// A left rule and a right margin set the alignment bar apart from the bars before it.
const char alignBarStyle[]
    = "Background-Color:rgb(255,255,255);border-left:1px solid rgb(200,200,200);margin-right:2px";
// Used only for the page list's column headers.
const char headerStyle[]
    = "QHeaderView::section{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
      "#4ab8e5, stop:1 #0697e6);color:white;font:15px;height:35px;border:1px solid "
      "rgb(255,255,255)}";

// Makes a widget with its parent and object name; the other methods and the form's users find
// widgets by these names, so a rename has to be made everywhere the name is used.
template <class Widget> Widget *named(QWidget *parent, const char *name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The range starts at -1, the value itemSelected writes when no area is selected; a page number
// above 100 is clamped to 100 when set into the box.
QSpinBox *targetBox(QWidget *parent, const char *name)
{
    auto *box = named<QSpinBox>(parent, name);
    box->setRange(-1, 100);
    box->setValue(-1);
    return box;
}

} // namespace

// Must run before setupUi: setupActions connects the exit command to m_frame. The frame is the
// top-level window, and this window becomes its child; the destructor takes this window out of the
// frame before deleting it.
void MainWindow::setupFrame()
{
    // No parent, so the frame is a window of its own; the system title bar is left off, and the
    // Title widget stands in for it.
    m_frame = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setWindowIcon(QIcon(QStringLiteral(":/icons/CompanyICO2.png")));
    // The frame's Close events reach eventFilter, which settles unsaved work and can ignore the
    // close.
    m_frame->installEventFilter(this);
    setParent(m_frame);
    title = new Title(m_frame, TitleStyle::Direct);
    // The title bar is given the frame, the window the user sees, rather than this main window.
    title->setControlledWindow(m_frame);
    auto *layout = new QVBoxLayout(m_frame);
    layout->setSpacing(0);
    // A one-pixel band of the frame stays visible around the title bar and the window.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(title);
    layout->addWidget(this);
    // The WindowFrame is given the frame and the title bar and is not kept here; its callback runs
    // the title bar's maximise button.
    new WindowFrame(m_frame, title, [this]() { title->on_btnMax_clicked(); });
    // Shown at once; the constructor sizes it afterwards with fitFrameTo.
    m_frame->show();
}

// The order matters: setupActions makes m_editing and the menus, which the view and setupDocks
// use, and the tool bars need the actions.
void MainWindow::setupUi()
{
    setObjectName(QStringLiteral("MainWindow"));
    setupActions();
    setupToolBars();

    // The page gets the room; the page list and the panel only what they need.
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(setupPagePanel());
    graphicsView = named<QGraphicsView>(central, "graphicsView");
    graphicsView->setRenderHint(QPainter::Antialiasing);
    installViewNavigation(graphicsView);
    // m_editing was made in setupActions, called above.
    m_editing->setView(graphicsView);
    // The viewport's Resize events reach eventFilter, which fits a page shown whole to the new
    // size.
    graphicsView->viewport()->installEventFilter(this);
    // Stretch 1 gives all spare width to the page; the page panel keeps its own width.
    layout->addWidget(graphicsView, 1);
    setCentralWidget(central);
    setupDocks();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
}

// The property panel is pinned to the right with no title; the page flow goes below it in the same
// column and can be hidden from the edit menu.
void MainWindow::setupDocks()
{
    // The panel and the page flow share one column: the fields take what they need at the
    // top, the flow the rest.
    dockProperty = named<QDockWidget>(this, "dockProperty");
    // On a low screen the fields scroll rather than push the window off it.
    auto *scroll = new QScrollArea(dockProperty);
    // Without a frame, the scroll area looks like part of the panel.
    scroll->setFrameShape(QFrame::NoFrame);
    // The panel follows the scroll area's width, so with the horizontal bar off only vertical
    // scrolling remains.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room to spare goes to the page flow below.
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scroll->setWidget(setupPropertyPanel());
    dockProperty->setWidget(scroll);
    // The panel cannot be closed, moved or floated.
    dockProperty->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dockProperty->setAllowedAreas(Qt::RightDockWidgetArea);
    // An empty widget as the title bar hides the dock's title.
    dockProperty->setTitleBarWidget(new QWidget(dockProperty));
    addDockWidget(Qt::RightDockWidgetArea, dockProperty);

    // The page flow reads the pages from the workspace.
    dockFlow = new FlowDock(m_ws, this);
    dockFlow->setAllowedAreas(
        Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    // Qt::Vertical stacks the flow under the property panel rather than beside it.
    addDockWidget(Qt::RightDockWidgetArea, dockFlow, Qt::Vertical);
    menuEdit->addSeparator();
    // When the user hides the flow through this action, fitPropertyColumn stops sharing the column
    // with it.
    menuEdit->addAction(dockFlow->toggleViewAction());
    // Choosing a page in the flow shows it the way a click on its row does.
    connect(dockFlow, &FlowDock::pageActivated, this, &MainWindow::openPage);
    // Areas drawn, moved, resized, pasted or deleted, and undone or redone.
    connect(undoGroup(), &QUndoGroup::indexChanged, dockFlow, &FlowDock::scheduleRefresh);
}

// Runs from fitFrameTo, from the constructor once the window has its size, and after each language
// switch, since labels change width.
void MainWindow::fitPropertyColumn()
{
    // The panel's own hint, measured in the language shown, not the scroll area's.
    const QSize panel = widgetProperty->sizeHint();
    // Room for the scroll bar, should the fields have to scroll.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The horizontal scroll bar is off, so a narrower dock would cut off fields; the minimum width
    // keeps them whole. Example: a hint 220 wide with a 17-pixel bar gives 237.
    dockProperty->setMinimumWidth(panel.width() + bar);
    resizeDocks({ dockProperty }, { panel.width() + bar }, Qt::Horizontal);
    // The column height shared out below: the two docks' heights as they are now.
    const int column = dockProperty->height() + dockFlow->height();
    // Shared only while the flow is shown, docked on the right beside the panel and taller
    // together than the panel needs. Example: column 800, panel 500 gives 500 and 300; with a
    // column of 450 nothing changes and the fields scroll.
    if (dockFlow->isVisible() && dockWidgetArea(dockFlow) == Qt::RightDockWidgetArea
        && !dockFlow->isFloating() && column > panel.height())
        resizeDocks(
            { dockProperty, dockFlow }, { panel.height(), column - panel.height() }, Qt::Vertical);
}

// Menus are created with empty titles and actions without text; retranslateUi fills them in the
// language shown.
void MainWindow::setupActions()
{
    actionNew = makeAction(this, "actionNew", nullptr, &MainWindow::newPro);
    actionOpen = makeAction(this, "actionOpen", nullptr, &MainWindow::open);
    actionSave = makeAction(this, "actionSave", nullptr, &MainWindow::save);
    actionExit = makeAction(this, "actionExit", nullptr);
    // Closing the frame rather than this window sends the Close event that eventFilter turns into
    // the unsaved-work question.
    connect(actionExit, &QAction::triggered, m_frame, &QWidget::close);
    actionGenerate
        = makeAction(this, "actionGenerate", "://icons/ZAF.png", &MainWindow::getHmiConfig);
    actionLanguage
        = makeAction(this, "actionLanguage", "://icons/en.png", &MainWindow::switchLanguage);
    actionRecord = makeAction(this, "actionRecord", "://icons/record.png", &MainWindow::openRecord);
    actionLoad = makeAction(this, "actionLoad", "://icons/load.png", &MainWindow::loadControls);
    actionCurrent = makeAction(
        this, "actionCurrent", "://icons/current.png", &MainWindow::previewFromCurrent);
    actionHead = makeAction(this, "actionHead", "://icons/head.png", &MainWindow::previewFromHead);
    // The editing commands share the workspace's undo group, so their undo and redo follow the
    // page shown.
    m_editing = new EditingCommands(this, undoGroup());
    // Select all takes the page's top-level shapes; the cast relies on the scenes showPage passes
    // to m_editing being PageScenes.
    m_editing->setShapesToSelect(
        [](DrawScene *scene) { return topLevelShapes(static_cast<PageScene *>(scene)); });
    // These are the editing commands' own actions; the window keeps pointers so its menus, tool
    // bars, updateActions and retranslateUi can reach them.
    actionDelete = m_editing->actionDelete;
    actionCut = m_editing->actionCut;
    actionCopy = m_editing->actionCopy;
    actionPaste = m_editing->actionPaste;
    actionUndo = m_editing->actionUndo;
    actionRedo = m_editing->actionRedo;
    actionZoomIn = m_editing->actionZoomIn;
    actionZoomOut = m_editing->actionZoomOut;
    actionSelectAll = m_editing->actionSelectAll;
    actionFitPage = m_editing->actionFitPage;

    // A QActionGroup is exclusive by default, so only one of the two tools is checked at a time.
    m_toolGroup = new QActionGroup(this);
    // Both tools call addShape, which tells them apart by sender().
    actionSelect = makeAction(this, "actionSelect", ":/icons/arrow.png", &MainWindow::addShape);
    actionRect = makeAction(this, "actionRect", ":/icons/rect.png", &MainWindow::addShape);
    for (QAction *tool : { actionSelect, actionRect }) {
        tool->setCheckable(true);
        m_toolGroup->addAction(tool);
    }
    // Matches m_tool's starting value, the select tool.
    actionSelect->setChecked(true);

    // The list order is the order on the alignment bar; alignSelection and updateActions read each
    // action's mode back with alignModeOf.
    alignActions = makeAlignActions(this,
        { AlignTop, AlignBottom, AlignRight, AlignLeft, AlignVCenter, AlignHCenter,
            SpaceHorizontally, SpaceVertically, SameHeight, SameWidth, SameSize },
        &MainWindow::alignSelection);

    menuFile = menuBar()->addMenu(QString());
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFile->addActions({ actionNew, actionOpen, actionSave, actionExit });
    menuEdit = menuBar()->addMenu(QString());
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuEdit->addActions({ actionUndo, actionRedo, actionCut, actionCopy, actionPaste, actionDelete,
        actionSelectAll, actionZoomIn, actionZoomOut, actionFitPage });
    menuHelp = menuBar()->addMenu(QString());
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    actionAbout = makeAboutAction(this);
    menuHelp->addAction(actionAbout);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
}

// All four bars go to the top area in the order of the list below.
void MainWindow::setupToolBars()
{
    auto *main = new LineToolBar(1, this);
    // A fixed 50-pixel height fits the 50x32 icons.
    main->setFixedHeight(50);
    mainToolBar = main;
    editToolBar = new QToolBar(this);
    drawingToolBar = new QToolBar(this);
    alignToolBar = new LineToolBar(0, this);
    const QList<QPair<QToolBar *, const char *>> bars
        = { { mainToolBar, "mainToolBar" }, { editToolBar, "editToolBar" },
              { drawingToolBar, "drawingToolBar" }, { alignToolBar, "alignToolBar" } };
    for (const auto &bar : bars) {
        bar.first->setObjectName(QLatin1String(bar.second));
        bar.first->setStyleSheet(QLatin1String(toolBarStyle));
        bar.first->setIconSize(QSize(50, 32));
        addToolBar(Qt::TopToolBarArea, bar.first);
    }
    // Set after the loop, so it replaces the common style on this bar only.
    alignToolBar->setStyleSheet(QLatin1String(alignBarStyle));
    alignToolBar->setIconSize(QSize(49, 32));
    // Select all and fit page are on no tool bar; setupKeys adds them to the window so their keys
    // still work.
    mainToolBar->addActions({ actionNew, actionOpen, actionSave, actionGenerate, actionRecord,
        actionLoad, actionCurrent, actionHead, actionLanguage });
    editToolBar->addActions({ actionCopy, actionPaste, actionCut, actionDelete, actionUndo,
        actionRedo, actionZoomIn, actionZoomOut });
    drawingToolBar->addActions({ actionSelect, actionRect });
    alignToolBar->addActions(alignActions);
}

// The page list sits beside btnHide; hiding the list keeps the button, so the list can be brought
// back.
QWidget *MainWindow::setupPagePanel()
{
    auto *panel = new QWidget(this);
    auto *outer = new QHBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    widgetPages = named<QWidget>(panel, "widgetPages");
    auto *layout = new QVBoxLayout(widgetPages);
    layout->setContentsMargins(0, 0, 0, 0);
    tableWidget = named<QTableWidget>(widgetPages, "tableWidget");
    // Column 0 holds the page number as text, which other methods read back with toInt as the
    // page's key; column 1 holds the file name, both written by writeTable.
    tableWidget->setColumnCount(2);
    tableWidget->verticalHeader()->setDefaultSectionSize(24);
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->setStyleSheet(QLatin1String(headerStyle));
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    // Whole rows are selected; on_btnDelPic reads column 0 of every row in the selected ranges.
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The page number is read back from the cell, so the cells must keep what writeTable wrote.
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setMinimumWidth(200);
    // A click on a row that is already selected changes no selection; itemClicked still shows its
    // page.
    connect(tableWidget, &QTableWidget::itemClicked, this, &MainWindow::addScene);
    // Moving the selection with the keys shows the new current page; writeTable blocks the table's
    // signals while it refills.
    connect(tableWidget, &QTableWidget::itemSelectionChanged, this, &MainWindow::imgSelectChange);
    layout->addWidget(tableWidget, 1);
    auto *buttons = new QHBoxLayout;
    btnAddPic = named<QPushButton>(widgetPages, "btnAddPic");
    btnAddPic->setIcon(QIcon(QStringLiteral(":/icons/add.png")));
    btnDelPic = named<QPushButton>(widgetPages, "btnDelPic");
    btnDelPic->setIcon(QIcon(QStringLiteral(":/icons/delPic.png")));
    connect(btnAddPic, &QPushButton::clicked, this, &MainWindow::on_btnAddPic_clicked);
    connect(btnDelPic, &QPushButton::clicked, this, &MainWindow::on_btnDelPic_clicked);
    buttons->addWidget(btnAddPic);
    buttons->addWidget(btnDelPic);
    layout->addLayout(buttons);
    outer->addWidget(widgetPages);

    // A child of the outer panel, not of widgetPages, so it stays visible while the list is
    // hidden.
    btnHide = named<QPushButton>(panel, "btnHide");
    btnHide->setCheckable(true);
    btnHide->setFixedSize(16, 48);
    // The picture switches with the checked state, which on_btnHide_toggled mirrors in the list's
    // visibility.
    btnHide->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(://icons/hide.png);}"
                       "QPushButton:checked{border-image:url(://icons/show.png);}"));
    connect(btnHide, &QPushButton::toggled, this, &MainWindow::on_btnHide_toggled);
    outer->addWidget(btnHide);
    return panel;
}

// The grid has three columns: each label spans all three, each field sits in columns 1 and 2, and
// each set button in column 2.
QWidget *MainWindow::setupPropertyPanel()
{
    auto *panel = named<QWidget>(this, "widgetProperty");
    widgetProperty = panel;
    auto *grid = new QGridLayout(panel);
    lbl_location = named<QLabel>(panel, "lbl_location");
    grid->addWidget(lbl_location, 0, 0, 1, 3);
    // Binds each label and field member to its object name, so the loop below fills all four rows
    // the same way.
    const struct
    {
        QLabel **label;
        const char *labelName;
        QLineEdit **edit;
        const char *editName;
    } fields[] = {
        { &lbl_txtx, "lbl_txtx", &txt_x, "txt_x" },
        { &lbl_txty, "lbl_txty", &txt_y, "txt_y" },
        { &lbl_txtw, "lbl_txtw", &txt_w, "txt_w" },
        { &lbl_txth, "lbl_txth", &txt_h, "txt_h" },
    };
    // Row 0 holds the location heading.
    int row = 1;
    for (const auto &field : fields) {
        *field.label = named<QLabel>(panel, field.labelName);
        *field.edit = named<QLineEdit>(panel, field.editName);
        (*field.edit)->setText(QStringLiteral("0"));
        // textEdited fires only on the user's typing, not on setText, so itemShow and itemSelected
        // can fill the fields without writing back to the area; changeItem tells the four fields
        // apart by sender().
        connect(*field.edit, &QLineEdit::textEdited, this, &MainWindow::changeItem);
        grid->addWidget(*field.label, row, 0);
        grid->addWidget(*field.edit, row, 1, 1, 2);
        ++row;
    }

    lbl_pixNum = named<QLabel>(panel, "lbl_pixNum");
    sp_pixNum = targetBox(panel, "sp_pixNum");
    btn_pixNum = named<QPushButton>(panel, "btn_pixNum");
    lbl_cartoon = named<QLabel>(panel, "lbl_cartoon");
    sp_cartoon = targetBox(panel, "sp_cartoon");
    btn_cartoon = named<QPushButton>(panel, "btn_cartoon");
    // valueChanged also fires on setValue; itemSelected blocks the boxes while it writes -1, and
    // spSetVal ignores a value the area already has.
    for (QSpinBox *box : { sp_pixNum, sp_cartoon })
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::spSetVal);
    connect(btn_pixNum, &QPushButton::clicked, this, &MainWindow::on_btn_pixNum_clicked);
    connect(btn_cartoon, &QPushButton::clicked, this, &MainWindow::on_btn_cartoon_clicked);
    // Rows run on from 5: picture label 5, box and button 6, animation label 7, its box 8, command
    // label 9, its field 10, cursor position 11, status 12, stretch 13.
    grid->addWidget(lbl_pixNum, row++, 0, 1, 3);
    grid->addWidget(sp_pixNum, row, 0, 1, 2);
    grid->addWidget(btn_pixNum, row++, 2);
    grid->addWidget(lbl_cartoon, row++, 0, 1, 3);
    grid->addWidget(sp_cartoon, row, 0, 1, 2);
    grid->addWidget(btn_cartoon, row++, 2);

    lbl_com = named<QLabel>(panel, "lbl_com");
    lbl_comPrefix = named<QLabel>(panel, "lbl_comPrefix");
    txt_com = named<QLineEdit>(panel, "txt_com");
    // Fewer than four digits count as intermediate input, which the field accepts while typing,
    // and textEdited still carries it: typing 1a sets command 0x1a (26).
    txt_com->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-fA-F0-9]{4}")), txt_com));
    txt_com->setMaxLength(4);
    // itemSelected and itemShow later replace this with the hex form, ffff for an unset command.
    txt_com->setText(QStringLiteral("-1"));
    connect(txt_com, &QLineEdit::textEdited, this, &MainWindow::changeItem16);
    grid->addWidget(lbl_com, row++, 0, 1, 3);
    grid->addWidget(lbl_comPrefix, row, 0);
    grid->addWidget(txt_com, row++, 1, 1, 2);

    auto *position = new QHBoxLayout;
    lbl_x = named<QLabel>(panel, "lbl_x");
    lbl_y = named<QLabel>(panel, "lbl_y");
    position->addWidget(new QLabel(QStringLiteral("x:"), panel));
    position->addWidget(lbl_x);
    position->addWidget(new QLabel(QStringLiteral("y:"), panel));
    position->addWidget(lbl_y);
    position->addStretch();
    grid->addLayout(position, row++, 0, 1, 3);
    lbl_status = named<QLabel>(panel, "lbl_status");
    lbl_status->setStyleSheet(QStringLiteral("color:black"));
    lbl_status->setWordWrap(true);
    // A long project path wraps; it does not widen the panel.
    lbl_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(lbl_status, row++, 0, 1, 3);
    // The stretch row below the status packs the fields at the top of the panel.
    grid->setRowStretch(row, 1);
    return panel;
}

// setLanguage calls this after installing the chosen catalogue; every text is set again, since
// each tr call looks up the catalogue installed at that moment.
void MainWindow::retranslateUi()
{
    setWindowTitle(tr("MainWindow"));
    menuFile->setTitle(tr("file"));
    menuHelp->setTitle(tr("help"));
    actionAbout->setText(tr("about"));
    // QT_TR_NOOP only marks the texts for the catalogue; the loop's tr translates them in
    // MainWindow's context.
    const QList<QPair<QAction *, const char *>> texts = {
        { actionNew, QT_TR_NOOP("new") },
        { actionOpen, QT_TR_NOOP("open") },
        { actionSave, QT_TR_NOOP("save") },
        { actionExit, QT_TR_NOOP("exit") },
        { actionGenerate, QT_TR_NOOP("hmi") },
        { actionLanguage, QT_TR_NOOP("cn") },
        { actionRecord, QT_TR_NOOP("record") },
        { actionLoad, QT_TR_NOOP("load") },
        { actionCurrent, QT_TR_NOOP("current") },
        { actionHead, QT_TR_NOOP("head") },
        { actionCopy, QT_TR_NOOP("copy") },
        { actionPaste, QT_TR_NOOP("paste") },
        { actionCut, QT_TR_NOOP("cut") },
        { actionDelete, QT_TR_NOOP("&Delete") },
        { actionUndo, QT_TR_NOOP("undo") },
        { actionRedo, QT_TR_NOOP("redo") },
        { actionZoomIn, QT_TR_NOOP("zoomIn") },
        { actionZoomOut, QT_TR_NOOP("zoomOut") },
        { actionSelect, QT_TR_NOOP("select tool") },
        { actionRect, QT_TR_NOOP("rect tool") },
        { actionSelectAll, QT_TR_NOOP("select all") },
        { actionFitPage, QT_TR_NOOP("fit page") },
    };
    for (const auto &text : texts)
        text.first->setText(tr(text.second));
    // Each alignment action takes its text from the table entry for its own mode.
    for (QAction *action : qAsConst(alignActions))
        action->setText(tr(alignActionInfo(alignModeOf(action)).touchText));
    menuEdit->setTitle(tr("edit"));
    editToolBar->setWindowTitle(tr("edit"));
    drawingToolBar->setWindowTitle(tr("drawing"));

    tableWidget->setHorizontalHeaderLabels({ tr("index"), tr("filename") });
    lbl_location->setText(tr("location"));
    lbl_txtx->setText(tr("x:"));
    lbl_txty->setText(tr("y:"));
    lbl_txtw->setText(tr("width:"));
    lbl_txth->setText(tr("height:"));
    lbl_pixNum->setText(tr("image to:"));
    lbl_cartoon->setText(tr("animation:"));
    btn_pixNum->setText(tr("&set"));
    btn_cartoon->setText(tr("s&et"));
    lbl_com->setText(tr("command:(0x00-0xFFFF)"));
    lbl_comPrefix->setText(tr("0x:"));
    // With a project open, the status line keeps the workspace's last message.
    if (m_ws->projectFile.isEmpty())
        lbl_status->setText(tr("no project"));
    dockFlow->retranslateUi();
    title->retranslateUi();
    // Tooltips come after the texts and include the keys currently set.
    applyToolTips();
    updateCaption();
    // Translated labels change the panel's width hint, so the column is measured again.
    fitPropertyColumn();
}

} // namespace touchtool
