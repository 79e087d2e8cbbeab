// Building the icon-font tool's window: title bar, tool bars, side panel and view.
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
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
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoView>
#include <QVBoxLayout>

#include "about.h"
#include "alignactions.h"
#include "drawscene.h"
#include "drawtypes.h"
#include "drawview.h"
#include "editingcommands.h"
#include "linetoolbar.h"
#include "makeaction.h"
#include "sharppixmap.h"
#include "shortcuts.h"
#include "titlebar.h"
#include "undolistview.h"
#include "viewnavigation.h"
#include "zafworkspace.h"

// The icons live in a static library, so the program registers them itself.
static void initZafIcons()
{
    // The lambda runs once, however many times setupUi calls this function, because a
    // function-local static is initialised only on first use. Q_INIT_RESOURCE cannot be used
    // inside a namespace, which is why this helper sits outside zaftool.
    static const bool registered = [] {
        Q_INIT_RESOURCE(zaftool);
        return true;
    }();
    // The flag exists only to hold the one-time initialisation, so it is never read.
    Q_UNUSED(registered)
}

namespace zaftool {

namespace {

// Edits a hex column with a drop-down list of "00" up to the highest value.
class HexListDelegate : public QStyledItemDelegate
{
public:
    // `highest` is the inclusive top of the list, so 0x3F gives 64 entries, "00" through "3F". The
    // table passed as `parent` owns the delegate.
    HexListDelegate(int highest, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_highest(highest)
    {
    }

    // A fresh combo box is built each time a cell starts editing. Its parent is the view's widget,
    // and the view deletes the editor when editing ends.
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *list = new QComboBox(parent);
        // Each value is written in base 16, padded to two digits and upper-cased. For example, 10
        // becomes "0a" and then "0A", and 255 becomes "FF". The `highest` values used here are at
        // most 0xFF, so every entry has exactly two digits.
        for (int value = 0; value <= m_highest; ++value)
            list->addItem(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
        // A choice is stored at once, not when the cell loses focus.
        connect(list, QOverload<int>::of(&QComboBox::activated), list,
            [this, list]() { emit const_cast<HexListDelegate *>(this)->commitData(list); });
        // The connection's context is the list itself, so it goes away with the editor. The
        // const_cast is needed because createEditor is const, while emitting commitData is not.
        return list;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *list = static_cast<QComboBox *>(editor);
        // findText matches exactly and case-sensitively, so the cell must hold the same upper-case
        // two-digit form the list uses. Any other text gives index -1, and no entry is chosen.
        list->setCurrentIndex(list->findText(index.data().toString()));
    }

    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The cell receives the chosen text, such as "3F", not a number. The change reaches
        // onTableItemChanged through the table's itemChanged connection in setupSidePanel.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }

private:
    int m_highest;
};

// Both the editable fields and the read-only ones are built here, so that they share one range and
// differ only in whether the user can change them.
QSpinBox *coordinateBox(QWidget *parent, const char *name, bool editable)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range covers both the signed and the unsigned 16-bit ranges.
    box->setRange(-32768, 65535);
    box->setReadOnly(!editable);
    // A read-only box also loses its arrows, so it reads as a display, while code can still set
    // its value.
    if (!editable)
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

} // namespace

// The steps run in a fixed order. setupTitleBar must run before setupMenus, which moves the title
// bar into the menu area. setupActions must run before setupMenus and setupToolBars, which list
// the action pointers. It also creates m_editing, which is used below. setupMenus creates
// menuView, which receives the dock's toggle. m_ws must already exist, because both the undo view
// and m_editing take its undo group.
void MainWindow::setupUi()
{
    initZafIcons();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(QIcon(QStringLiteral("://icons/logo.png")));
    resize(1280, 800);
    setupTitleBar();
    setupActions();
    setupMenus();
    setupToolBars();

    // The view is created without a parent; the splitter takes it over when it is added below.
    graphicsView = new DrawView(nullptr);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setRenderHint(QPainter::Antialiasing);
    graphicsView->setCacheMode(QGraphicsView::CacheBackground);
    graphicsView->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // With the anchor under the mouse, zooming keeps the scene point beneath the cursor in place
    // instead of zooming around the centre.
    graphicsView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // The window closes the view itself; a view that deleted itself on close would leave
    // a dangling pointer here.
    graphicsView->setAttribute(Qt::WA_DeleteOnClose, false);
    installViewNavigation(graphicsView);
    // The editing commands are given the view after they were created in setupActions, so the zoom
    // and selection actions have a view to act on.
    m_editing->setView(graphicsView);
    // These keys act on the characters only while the canvas has the focus, so that they
    // keep their meaning in the panel's fields and the table's editors.
    for (QAction *action : { actionDelete, actionCut, actionCopy, actionPaste, actionSelectAll }) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Adding each action to the view makes the view one of the widgets whose focus activates
        // the shortcut under the context set above.
        graphicsView->addAction(action);
    }

    // setCentralWidget at the end hands the splitter, and with it the panel and the view, to the
    // window.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    // The panel scrolls rather than hold the window taller than a small screen.
    QWidget *side = setupSidePanel();
    auto *sideScroll = new QScrollArea(splitter);
    sideScroll->setObjectName(QStringLiteral("scrollSide"));
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setWidgetResizable(true);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setWidget(side);
    // The panel cannot scroll sideways, so its minimum width is its own minimum plus the width of
    // a vertical scroll bar, and a scroll bar never covers its fields. For example, a 300-pixel
    // panel and a 17-pixel bar give 317.
    sideScroll->setMinimumWidth(
        side->minimumSizeHint().width() + sideScroll->verticalScrollBar()->sizeHint().width());
    splitter->addWidget(sideScroll);
    splitter->addWidget(graphicsView);
    // Index 1 is the view, so any width the window gains goes to the canvas rather than to the
    // panel.
    splitter->setStretchFactor(1, 1);
    // The sizes add up to the 1280-pixel window width. If the splitter ends up another width, Qt
    // spreads the difference in the same 380:900 proportion.
    splitter->setSizes({ 380, 900 });
    setCentralWidget(splitter);

    // The history of the font image shown.
    undoView = new QUndoView(m_ws->undoGroup());
    undoView->setObjectName(QStringLiteral("undoView"));
    makeUndoListReadable(undoView);
    auto *dock = new QDockWidget(tr("命令列表"), this);
    dock->setObjectName(QStringLiteral("dockCommands"));
    dock->setWidget(undoView);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // The toggle lands at the end of the View menu, after the key-label entry. This works only
    // because setupMenus has already run.
    menuView->addAction(dock->toggleViewAction());
    // The pointer's position stays beside the messages, which would otherwise replace it.
    labelStatusPosition = new QLabel(this);
    labelStatusPosition->setObjectName(QStringLiteral("labelStatusPosition"));
    statusBar()->addPermanentWidget(labelStatusPosition);
}

// The window draws its own title bar. The press and move signals go to titlePress and titleMove,
// and the buttons to minimise, maximise and close.
void MainWindow::setupTitleBar()
{
    titleBar = new TitleBar(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setStyleSheet(
        QStringLiteral("border: 0px;border-top-left-radius:10px;border-top-right-radius:10px"));
    titleBar->setMovable(false);
    titleBar->setIconSize(QSize(40, 32));
    // The fixed height keeps the bar from growing or shrinking with the tool bars when it shares
    // the menu area in setupMenus.
    titleBar->setFixedHeight(60);

    labelLogo = new QLabel(titleBar);
    labelLogo->setObjectName(QStringLiteral("labelLogo"));
    // Scaled in device pixels, so that the logo stays sharp on a screen that scales.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap logo
        = sharpPixmap(QStringLiteral("://icons/logo.png"))
              .scaled(QSize(60, 30) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    logo.setDevicePixelRatio(ratio);
    labelLogo->setPixmap(logo);
    labelTitle = new QLabel(titleBar);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setStyleSheet(QStringLiteral("color:white;font: 16pt;"));
    labelProject = new QLabel(titleBar);
    labelProject->setObjectName(QStringLiteral("labelProject"));
    labelProject->setStyleSheet(QStringLiteral("color:white"));
    auto *spacer = new QWidget(titleBar);
    // The expanding spacer pushes every action added after it, from About through Close, to the
    // right edge of the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    titleBar->addWidget(labelLogo);
    titleBar->addWidget(labelTitle);
    titleBar->addWidget(labelProject);
    titleBar->addWidget(spacer);
    actionAbout = makeAboutAction(this);
    titleBar->addAction(actionAbout);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    // The three window buttons start without text; retranslateUi gives them their names.
    actionMin = titleBar->addAction(sharpIcon(QStringLiteral("://icons/min.png")), QString());
    actionMax = titleBar->addAction(sharpIcon(QStringLiteral("://icons/resize.png")), QString());
    actionClose = titleBar->addAction(sharpIcon(QStringLiteral("://icons/close.png")), QString());
    connect(actionMin, &QAction::triggered, this, &MainWindow::titleMin);
    connect(actionMax, &QAction::triggered, this, &MainWindow::titleMax);
    connect(actionClose, &QAction::triggered, this, &QWidget::close);
    connect(titleBar, &TitleBar::titlePress, this, &MainWindow::titlePress);
    connect(titleBar, &TitleBar::titleMove, this, &MainWindow::titleMove);
}

// Each makeAction call pairs an object name and an icon with the window's slot. The shortcuts are
// set last, once every action they name exists.
void MainWindow::setupActions()
{
    actionNew = makeAction(this, "actionNew", ":/icons/new.png", &MainWindow::newpro);
    actionOpen = makeAction(this, "actionOpen", ":/icons/open.png", &MainWindow::open);
    actionSave = makeAction(this, "actionSave", ":/icons/save.png", &MainWindow::save);
    actionSaveAs = makeAction(this, "actionSaveAs", ":/icons/save.png", &MainWindow::saveAs);
    actionRecent = makeAction(this, "actionRecent", ":/icons/open.png");
    menuRecent = new QMenu(this);
    menuRecent->setObjectName(QStringLiteral("menuRecent"));
    actionRecent->setMenu(menuRecent);
    // Undo and redo act on the history of the font image shown and name its next step.
    m_editing = new EditingCommands(this, m_ws->undoGroup(), tr("撤销"), tr("重做"));
    // Only top-level shapes and groups are picked. Handles and members of a group have a parent
    // item, so they are left out, and so is any item of another type.
    m_editing->setShapesToSelect([](DrawScene *scene) {
        QList<QGraphicsItem *> characters;
        for (QGraphicsItem *item : scene->items()) {
            if (!item->parentItem() && (item->type() == ShapeType || item->type() == GroupType))
                characters.append(item);
        }
        return characters;
    });
    // The window keeps its own pointers to the actions EditingCommands made, so that the menus,
    // tool bars and the view all share the same action objects.
    actionDelete = m_editing->actionDelete;
    actionCut = m_editing->actionCut;
    actionCopy = m_editing->actionCopy;
    actionPaste = m_editing->actionPaste;
    actionUndo = m_editing->actionUndo;
    actionRedo = m_editing->actionRedo;
    actionZoomIn = m_editing->actionZoomIn;
    actionZoomOut = m_editing->actionZoomOut;
    actionFitPage = m_editing->actionFitPage;
    actionSelectAll = m_editing->actionSelectAll;

    // A QActionGroup is exclusive by default, so checking one drawing tool unchecks the one before
    // it.
    m_toolGroup = new QActionGroup(this);
    const auto tool = [this](const char *name, const char *icon, int shape) {
        QAction *a = makeAction(m_toolGroup, name, icon);
        a->setCheckable(true);
        // Each tool action stores its shape id as data, and the triggered handler passes that same
        // captured id to chooseTool.
        a->setData(shape);
        connect(a, &QAction::triggered, this, [this, shape]() { chooseTool(shape); });
        return a;
    };
    actionSelect = tool("actionSelect", ":/icons/arrow.png", selection);
    // The selection tool starts checked, so the group has exactly one checked tool from the start.
    actionSelect->setChecked(true);
    actionRect = tool("actionRect", ":/icons/rect.png", rectangle);
    actionRotatePoint = tool("actionRotatePoint", ":/icons/rotatepoint.png", rotationPoint);
    actionScan = makeAction(this, "actionScan", ":/icons/scan.png", &MainWindow::scanImage);
    actionKeyLabels = makeAction(this, "actionKeyLabels", nullptr);
    actionKeyLabels->setCheckable(true);
    // The action is checked before it is connected, so showKeyLabels is not called for the
    // starting state. Because it is connected to toggled rather than triggered, any later
    // setChecked from code also reaches showKeyLabels.
    actionKeyLabels->setChecked(true);
    connect(actionKeyLabels, &QAction::toggled, this, &MainWindow::showKeyLabels);

    // All eleven modes share a single slot, alignSelection. The same list of actions fills the
    // Align menu and the second tool-bar row.
    alignActions = makeAlignActions(this,
        { AlignRight, AlignLeft, AlignVCenter, AlignHCenter, AlignTop, AlignBottom,
            SpaceHorizontally, SpaceVertically, SameHeight, SameWidth, SameSize },
        &MainWindow::alignSelection);
    actionMerge = makeAction(this, "actionMerge", ":/icons/merge.png", &MainWindow::mergeItems);
    actionBringToFront = makeAction(this, "actionBringToFront", ":/icons/bringtofront.png",
        &MainWindow::on_actionBringToFront_triggered);
    actionSendToBack = makeAction(this, "actionSendToBack", ":/icons/sendtoback.png",
        &MainWindow::on_actionSendToBack_triggered);
    actionGenerate = makeAction(this, "actionGenerate", ":/icons/ZAF.png", &MainWindow::getZAF);
    actionViewZaf
        = makeAction(this, "actionViewZaf", ":/icons/viewZAF.png", &MainWindow::viewZafFile);
    actionExit = makeAction(this, "actionExit", nullptr);
    // Exit and the title bar's close button both go through close(), so both take the same
    // close-event path.
    connect(actionExit, &QAction::triggered, this, &QWidget::close);
    actionAddPic
        = makeAction(this, "actionAddPic", ":/icons/addPic.png", &MainWindow::btnAddPicClicked);
    actionDelPic = makeAction(
        this, "actionDelPic", ":/icons/delPic.png", &MainWindow::deleteSelectedFontImages);
    actionFont = makeAction(this, "actionFont", ":/icons/font.png", &MainWindow::getStandardFont);
    actionIconFont
        = makeAction(this, "actionIconFont", ":/icons/font.png", &MainWindow::addIconFont);
    actionEdit = makeAction(this, "actionEdit", ":/icons/edit.png", &MainWindow::propertyWinShow);
    // setupShortcuts needs the actions created above.
    setupShortcuts();
}

// The standard keys follow each platform's own bindings. The explicit ones use Qt::CTRL, which Qt
// maps to Command on macOS.
void MainWindow::setupShortcuts()
{
    const QList<QPair<QAction *, QKeySequence::StandardKey>> standard = {
        { actionNew, QKeySequence::New },
        { actionOpen, QKeySequence::Open },
        { actionSave, QKeySequence::Save },
        { actionSaveAs, QKeySequence::SaveAs },
    };
    for (const auto &entry : standard)
        setActionShortcut(entry.first, entry.second);
    setActionShortcut(actionGenerate, QKeySequence(Qt::CTRL | Qt::Key_G));
    setActionShortcut(actionViewZaf, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    setActionShortcut(actionAddPic, QKeySequence(Qt::CTRL | Qt::Key_I));
}

// setMenuWidget puts this container where the menu bar would go, which stacks the window's own
// title bar above the menu bar. Adding titleBar to the layout takes it over from the window.
void MainWindow::setupMenus()
{
    // Above the tool bars and under the title bar, which is this window's own.
    auto *top = new QWidget(this);
    auto *layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mainMenuBar = new QMenuBar(top);
    mainMenuBar->setObjectName(QStringLiteral("mainMenuBar"));
    layout->addWidget(titleBar);
    layout->addWidget(mainMenuBar);
    setMenuWidget(top);

    // In an action list, a null entry becomes a separator. Each menu starts without a title;
    // retranslateUi sets it.
    const auto menu = [this](const char *name, const QList<QAction *> &actions) {
        QMenu *added = mainMenuBar->addMenu(QString());
        added->setObjectName(QLatin1String(name));
        for (QAction *action : actions) {
            if (action)
                added->addAction(action);
            else
                added->addSeparator();
        }
        return added;
    };
    menuFile = menu("menuFile",
        { actionNew, actionOpen, actionRecent, actionSave, actionSaveAs, nullptr, actionGenerate,
            actionViewZaf, nullptr, actionExit });
    menuEdit = menu("menuEdit",
        { actionUndo, actionRedo, nullptr, actionCut, actionCopy, actionPaste, actionDelete,
            actionSelectAll });
    menuView = menu(
        "menuView", { actionZoomIn, actionZoomOut, actionFitPage, nullptr, actionKeyLabels });
    menuPictures = menu("menuPictures", { actionAddPic, actionDelPic, actionFont, actionIconFont });
    menuCharacters = menu("menuCharacters",
        { actionSelect, actionRect, actionRotatePoint, nullptr, actionScan, actionMerge, nullptr,
            actionBringToFront, actionSendToBack, nullptr, actionEdit });
    // The align menu has no separators, because the list holds only the align actions.
    menuAlign = menu("menuAlign", alignActions);
    menuHelp = menu("menuHelp", { actionAbout });
}

// The first row holds the file, edit and generate bars. addToolBarBreak starts the second row,
// with the drawing tools and the alignment buttons.
void MainWindow::setupToolBars()
{
    // Two rows that hold every button at 1280 pixels in either language: the drawing tools
    // and generating with their names, the commands the menus name too by their icons.
    const auto bar = [this](const char *name, int edge, Qt::ToolButtonStyle style,
                         const QList<QAction *> &actions) {
        auto *toolBar = new LineToolBar(edge, this);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setIconSize(QSize(24, 24));
        toolBar->setToolButtonStyle(style);
        toolBar->addActions(actions);
        addToolBar(Qt::TopToolBarArea, toolBar);
        return toolBar;
    };
    QToolBar *files = bar("fileToolBar", 0, Qt::ToolButtonIconOnly,
        { actionNew, actionOpen, actionRecent, actionSave, actionSaveAs });
    // widgetForAction returns null for an action that is not on the bar, and qobject_cast guards
    // the type. InstantPopup opens the recent-projects menu on a plain click, since this action
    // has no slot of its own.
    if (auto *recent = qobject_cast<QToolButton *>(files->widgetForAction(actionRecent)))
        recent->setPopupMode(QToolButton::InstantPopup);
    bar("editToolBar", 0, Qt::ToolButtonIconOnly,
        { actionUndo, actionRedo, actionDelete, actionCut, actionCopy, actionPaste, actionSelectAll,
            actionZoomIn, actionZoomOut, actionFitPage });
    bar("generateToolBar", 1, Qt::ToolButtonTextBesideIcon, { actionGenerate, actionViewZaf });
    addToolBarBreak();
    bar("drawToolBar", 0, Qt::ToolButtonTextBesideIcon,
        { actionSelect, actionRect, actionRotatePoint, actionScan, actionMerge, actionKeyLabels });
    bar("alignToolBar", 0, Qt::ToolButtonIconOnly,
        alignActions + QList<QAction *>({ actionBringToFront, actionSendToBack }));
}

QWidget *MainWindow::setupSidePanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widgetSide"));
    auto *layout = new QVBoxLayout(panel);

    // The table starts with no rows. Its four column headers are set in retranslateUi.
    tableWidget = new QTableWidget(0, 4, panel);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->verticalHeader()->setDefaultSectionSize(24);
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must come after the call that sets every column to fit its contents, which would
    // otherwise also cover column 1. Column 1 then takes the spare width.
    tableWidget->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With all edit triggers on, a click both opens the cell's editor and emits itemClicked, which
    // calls addScene.
    tableWidget->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Column 2 offers 00 to 3F, 64 values, and column 3 offers 00 to FF, 256 values.
    tableWidget->setItemDelegateForColumn(2, new HexListDelegate(0x3F, tableWidget));
    tableWidget->setItemDelegateForColumn(3, new HexListDelegate(0xFF, tableWidget));
    connect(tableWidget, &QTableWidget::itemClicked, this, &MainWindow::addScene);
    // itemChanged fires on any change to an item's data, including changes made from code as well
    // as those made through the delegates.
    connect(tableWidget, &QTableWidget::itemChanged, this, &MainWindow::onTableItemChanged);
    // The stretch factor of 1 gives the table the panel's spare height; the button rows and the
    // position row keep their natural height.
    layout->addWidget(tableWidget, 1);

    auto *buttons = new QHBoxLayout;
    btnFont = new QPushButton(panel);
    btnFont->setObjectName(QStringLiteral("btnFont"));
    btnFont->setIcon(QIcon(QStringLiteral(":/icons/font.png")));
    btnAddPic = new QPushButton(panel);
    btnAddPic->setObjectName(QStringLiteral("btnAddPic"));
    btnAddPic->setIcon(QIcon(QStringLiteral(":/icons/addPic.png")));
    // Only this button gets 24-pixel icons, the same size the tool bars use; the other buttons
    // keep the default.
    btnAddPic->setIconSize(QSize(24, 24));
    btnDelPic = new QPushButton(panel);
    btnDelPic->setObjectName(QStringLiteral("btnDelPic"));
    btnDelPic->setIcon(QIcon(QStringLiteral(":/icons/delPic.png")));
    connect(btnFont, &QPushButton::clicked, this, &MainWindow::getStandardFont);
    connect(btnAddPic, &QPushButton::clicked, this, &MainWindow::btnAddPicClicked);
    connect(btnDelPic, &QPushButton::clicked, this, &MainWindow::deleteSelectedFontImages);
    buttons->addWidget(btnFont);
    buttons->addWidget(btnAddPic);
    buttons->addWidget(btnDelPic);
    layout->addLayout(buttons);
    btnIconFont = new QPushButton(panel);
    btnIconFont->setObjectName(QStringLiteral("btnIconFont"));
    btnIconFont->setIcon(QIcon(QStringLiteral(":/icons/font.png")));
    connect(btnIconFont, &QPushButton::clicked, this, &MainWindow::addIconFont);
    layout->addWidget(btnIconFont);
    // The character panel sits between the picture buttons and the position row.
    layout->addWidget(setupCharacterPanel());

    auto *position = new QHBoxLayout;
    lbl_locate = new QLabel(panel);
    lbl_locate->setObjectName(QStringLiteral("lbl_locate"));
    labelX = new QLabel(panel);
    labelX->setObjectName(QStringLiteral("labelX"));
    labelY = new QLabel(panel);
    labelY->setObjectName(QStringLiteral("labelY"));
    position->addWidget(lbl_locate);
    // The "x:" and "y:" captions are fixed text and are not retranslated.
    position->addWidget(new QLabel(QStringLiteral("x:"), panel));
    position->addWidget(labelX);
    position->addWidget(new QLabel(QStringLiteral("y:"), panel));
    position->addWidget(labelY);
    position->addStretch();
    layout->addLayout(position);
    return panel;
}

// The form labels get object names here but no text. retranslateUi finds them again by the same
// seven names, so the two name arrays and the count of 7 must stay in step.
QWidget *MainWindow::setupCharacterPanel()
{
    auto *frame = new QWidget(this);
    auto *outer = new QVBoxLayout(frame);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    labelCharacter = new QLabel(frame);
    labelCharacter->setObjectName(QStringLiteral("labelCharacter"));
    btnHide = new QPushButton(frame);
    btnHide->setObjectName(QStringLiteral("btnHide"));
    btnHide->setIcon(QIcon(QStringLiteral("://icons/hide.png")));
    btnHide->setFlat(true);
    // The flat button in the header calls hidePro.
    connect(btnHide, &QPushButton::clicked, this, &MainWindow::hidePro);
    header->addWidget(labelCharacter);
    header->addStretch();
    header->addWidget(btnHide);
    outer->addLayout(header);

    widgetCharacter = new QWidget(frame);
    widgetCharacter->setObjectName(QStringLiteral("widgetCharacter"));
    auto *form = new QFormLayout(widgetCharacter);
    editAsc = new QLineEdit(widgetCharacter);
    editAsc->setObjectName(QStringLiteral("editAsc"));
    // QRegularExpressionValidator matches the whole text. For example, "4F" is accepted, a single
    // "4" is allowed only as an unfinished entry, and "4G" or a third digit is refused.
    editAsc->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-fA-F0-9]{2}")), editAsc));
    // textEdited fires only on the user's typing, not on setText, so code can fill the field
    // without calling ascValInputed.
    connect(editAsc, &QLineEdit::textEdited, this, &MainWindow::ascValInputed);
    spinX = coordinateBox(widgetCharacter, "spinX", true);
    spinY = coordinateBox(widgetCharacter, "spinY", true);
    // Width, height and the rotation centre are shown but cannot be changed here; only x and y are
    // editable.
    spinWidth = coordinateBox(widgetCharacter, "spinWidth", false);
    spinHeight = coordinateBox(widgetCharacter, "spinHeight", false);
    spinRcX = coordinateBox(widgetCharacter, "spinRcX", false);
    spinRcY = coordinateBox(widgetCharacter, "spinRcY", false);
    // Unlike textEdited, valueChanged also fires when code calls setValue, so filling x or y from
    // code calls changeItem as well unless signals are blocked.
    connect(spinX, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::changeItem);
    connect(spinY, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::changeItem);
    const char *names[] = { "labelAsc", "labelXField", "labelYField", "labelWidth", "labelHeight",
        "labelRcX", "labelRcY" };
    QWidget *fields[] = { editAsc, spinX, spinY, spinWidth, spinHeight, spinRcX, spinRcY };
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(widgetCharacter);
        label->setObjectName(QLatin1String(names[i]));
        form->addRow(label, fields[i]);
    }
    btnEdit = new QPushButton(widgetCharacter);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setIcon(QIcon(QStringLiteral(":/icons/edit.png")));
    connect(btnEdit, &QPushButton::clicked, this, &MainWindow::propertyWinShow);
    // A row with a single widget spans both form columns.
    form->addRow(btnEdit);
    outer->addWidget(widgetCharacter);
    return frame;
}

// Every visible text is set here rather than in the setup functions, so all the widgets must
// already exist, which means setupUi has run.
void MainWindow::retranslateUi()
{
    const QString title = tr("Lumo图标字库工具-v1.11");
    labelTitle->setText(title);
    // The placeholder is used only when no project file is set. With a project open,
    // m_projectLabel keeps its value and only updateProjectTitle runs.
    if (m_ws->projectFile.isEmpty())
        m_projectLabel = tr("      未选择工程");
    updateProjectTitle();
    actionMin->setText(tr("最小化"));
    actionMax->setText(tr("最大化"));
    actionClose->setText(tr("关闭"));
    // QT_TR_NOOP only marks each text for extraction. The tr call in the loop below does the
    // actual lookup, in this class's context.
    const QList<QPair<QAction *, const char *>> texts = {
        { actionNew, QT_TR_NOOP("新建") },
        { actionOpen, QT_TR_NOOP("打开") },
        { actionRecent, QT_TR_NOOP("最近的工程") },
        { actionSave, QT_TR_NOOP("保存") },
        { actionSaveAs, QT_TR_NOOP("另存为") },
        { actionDelete, QT_TR_NOOP("删除") },
        { actionCut, QT_TR_NOOP("剪切") },
        { actionCopy, QT_TR_NOOP("复制") },
        { actionPaste, QT_TR_NOOP("粘贴") },
        { actionZoomIn, QT_TR_NOOP("放大") },
        { actionZoomOut, QT_TR_NOOP("缩小") },
        { actionFitPage, QT_TR_NOOP("适合窗口") },
        { actionSelectAll, QT_TR_NOOP("全选") },
        { actionSelect, QT_TR_NOOP("选择工具") },
        { actionRect, QT_TR_NOOP("矩形工具") },
        { actionScan, QT_TR_NOOP("扫描") },
        { actionRotatePoint, QT_TR_NOOP("设置旋转点") },
        { actionKeyLabels, QT_TR_NOOP("显示键值") },
        { actionMerge, QT_TR_NOOP("合并") },
        { actionBringToFront, QT_TR_NOOP("最前") },
        { actionSendToBack, QT_TR_NOOP("最后") },
        { actionGenerate, QT_TR_NOOP("生成") },
        { actionViewZaf, QT_TR_NOOP("查看ZAF") },
        { actionAbout, QT_TR_NOOP("关于") },
        { actionExit, QT_TR_NOOP("退出") },
        { actionAddPic, QT_TR_NOOP("添加图片") },
        { actionDelPic, QT_TR_NOOP("删除图片") },
        { actionFont, QT_TR_NOOP("添加标准字体") },
        { actionIconFont, QT_TR_NOOP("添加图标字体（字体文件或SVG）") },
        { actionEdit, QT_TR_NOOP("字符编辑") },
    };
    for (const auto &text : texts)
        text.first->setText(tr(text.second));
    // Each align action gets its text from its own mode's entry, so the texts follow the modes
    // rather than the order of the list.
    for (QAction *action : qAsConst(alignActions))
        action->setText(tr(alignActionInfo(alignModeOf(action)).iconFontText));
    const QList<QPair<QMenu *, const char *>> menus = {
        { menuFile, QT_TR_NOOP("文件(&F)") },
        { menuEdit, QT_TR_NOOP("编辑(&E)") },
        { menuView, QT_TR_NOOP("视图(&V)") },
        { menuPictures, QT_TR_NOOP("图片(&P)") },
        { menuCharacters, QT_TR_NOOP("字符(&C)") },
        { menuAlign, QT_TR_NOOP("对齐(&A)") },
        { menuHelp, QT_TR_NOOP("帮助(&H)") },
    };
    for (const auto &menu : menus)
        menu.first->setTitle(tr(menu.second));

    tableWidget->setHorizontalHeaderLabels(
        { tr("字体编号"), tr("文件"), tr("背景过滤强度"), tr("加密模式") });
    btnFont->setText(tr("添加标准字体"));
    btnIconFont->setText(tr("添加图标字体（字体文件或SVG）"));
    // The button shows only its icon, so its tooltip names the command first.
    const QString addName = QStringLiteral("%1 (%2)").arg(
        tr("添加图片"), actionAddPic->shortcut().toString(QKeySequence::NativeText));
    // The name is inserted as a bold first paragraph right after "<body>". The translated tooltip
    // must therefore keep that tag literally, or the name is not added. toHtmlEscaped keeps
    // characters such as "<" or "&" in the shortcut text from being read as markup.
    btnAddPic->setToolTip(
        tr("<html><head/><body><p>添加图片,建议使用黑色底,易于过滤背景</p></body></html>")
            .replace(QStringLiteral("<body>"),
                QStringLiteral("<body><p><b>%1</b></p>").arg(addName.toHtmlEscaped())));
    btnHide->setToolTip(tr("显示或隐藏字符编辑"));
    btnDelPic->setText(tr("删除图片"));
    labelCharacter->setText(tr("字符编辑"));
    // The "x：" and "y：" captions are not marked for extraction, so tr returns them unchanged
    // unless a translation happens to hold them.
    const char *fieldTexts[] = { QT_TR_NOOP("键值(0x)："), "x：", "y：", QT_TR_NOOP("宽度："),
        QT_TR_NOOP("高度："), QT_TR_NOOP("旋转中心点X："), QT_TR_NOOP("旋转中心点Y：") };
    const char *names[] = { "labelAsc", "labelXField", "labelYField", "labelWidth", "labelHeight",
        "labelRcX", "labelRcY" };
    for (int i = 0; i < 7; ++i)
        widgetCharacter->findChild<QLabel *>(QLatin1String(names[i]))->setText(tr(fieldTexts[i]));
    btnEdit->setText(tr("字符编辑"));
    lbl_locate->setText(tr("位置"));
    refreshShortcutTooltips(this);
}

} // namespace zaftool
