#pragma once

#include <QList>
#include <QMainWindow>
#include <QTransform>
#include <QUndoGroup>
#include <QUndoStack>

#include "drawingfwd.h"
#include "drawtypes.h"
#include "finding.h"

class PageScene;

class QAction;
class QActionGroup;
class QDockWidget;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;
class QTranslator;
class LineToolBar;
class Title;
class EditingCommands;
class TouchWorkspace;
class UnsavedChanges;

namespace touchtool {

class FlowDock;

// The touch tool's window, inside a frameless outer frame with the title bar: the page
// list, the page shown with its touch areas, and the property panel of the selected area.
// The project lives in the workspace; this class turns widgets and scene notifications
// into its commands.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    TouchWorkspace *workspace() const { return m_ws; }
    // The history of the page shown; null while no page is shown.
    QUndoStack *undoStack() const;
    // The histories of all pages, the page shown's active.
    QUndoGroup *undoGroup() const;
    // The frame the user sees, moves and closes; it holds the title bar and this window.
    QWidget *frame() const { return m_frame; }
    PageScene *currentScene() const { return m_scene; }
    // Whether Chinese is shown: as the start-up chose, then as the language switch last made.
    static bool chineseActive();
    // Whether the project differs from its saved file.
    bool isModified() const;
    // Sizes and places the frame inside `available`, a screen's free area.
    void fitFrameTo(const QRect &available);

    // The form, by the object names the tests and the catalogue rely on.
    Title *title = nullptr;
    QTableWidget *tableWidget = nullptr;
    QPushButton *btnAddPic = nullptr;
    QPushButton *btnDelPic = nullptr;
    QPushButton *btnHide = nullptr;
    QWidget *widgetPages = nullptr;
    QGraphicsView *graphicsView = nullptr;
    QLabel *lbl_location = nullptr;
    QLabel *lbl_txtx = nullptr;
    QLabel *lbl_txty = nullptr;
    QLabel *lbl_txtw = nullptr;
    QLabel *lbl_txth = nullptr;
    QLineEdit *txt_x = nullptr;
    QLineEdit *txt_y = nullptr;
    QLineEdit *txt_w = nullptr;
    QLineEdit *txt_h = nullptr;
    QLabel *lbl_pixNum = nullptr;
    QSpinBox *sp_pixNum = nullptr;
    QPushButton *btn_pixNum = nullptr;
    QLabel *lbl_cartoon = nullptr;
    QSpinBox *sp_cartoon = nullptr;
    QPushButton *btn_cartoon = nullptr;
    QLabel *lbl_com = nullptr;
    QLabel *lbl_comPrefix = nullptr;
    QLineEdit *txt_com = nullptr;
    QLabel *lbl_x = nullptr;
    QLabel *lbl_y = nullptr;
    QLabel *lbl_status = nullptr;
    // The property panel, in a column of its own above the page flow.
    QWidget *widgetProperty = nullptr;
    QDockWidget *dockProperty = nullptr;

    QMenu *menuFile = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *menuHelp = nullptr;
    QAction *actionAbout = nullptr; // F1
    QAction *actionNew = nullptr;
    QAction *actionOpen = nullptr;
    QAction *actionSave = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionGenerate = nullptr;
    QAction *actionLanguage = nullptr;
    QAction *actionRecord = nullptr;
    QAction *actionLoad = nullptr;
    QAction *actionCurrent = nullptr;
    QAction *actionHead = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionDelete = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionSelectAll = nullptr;
    QAction *actionFitPage = nullptr;
    QAction *actionSelect = nullptr;
    QAction *actionRect = nullptr;
    // In the order of the alignment bar; the scene's align() mode in each action's data.
    QList<QAction *> alignActions;
    QToolBar *mainToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *drawingToolBar = nullptr;
    QToolBar *alignToolBar = nullptr;
    // The page flow of the project; its toggle sits in the edit menu.
    FlowDock *dockFlow = nullptr;

public slots:
    void showAbout();
    void setLanguage(bool chinese);
    void newPro();
    void open();
    void save();
    void getHmiConfig();
    void switchLanguage();
    void openRecord();
    void loadControls();
    void previewFromCurrent();
    void previewFromHead();
    void saveOpenRecord(const QString &path);
    void addShape();
    // Aligns the selected areas by the mode of the action triggered.
    void alignSelection();
    void on_btnHide_toggled(bool checked);
    void on_btnAddPic_clicked();
    void on_btnDelPic_clicked();
    void on_btn_pixNum_clicked();
    void on_btn_cartoon_clicked();
    void addScene(QTableWidgetItem *item);
    // Shows the whole page, at most at its own size; it stays so as the view is resized
    // until the user zooms.
    void showWholePage();
    void imgSelectChange();
    void writeTable();
    void changeItem(const QString &text);
    void changeItem16(const QString &text);
    void spSetVal(int value);
    void selectedPic(int who, int key);
    void itemSelected();
    void itemShow(QGraphicsItem *item);
    void positionChanged(int x, int y);
    // Shows page `number` as a click on its row in the page list does.
    void openPage(int number);
    void updateActions();

protected:
    // Closing the frame on unsaved work asks first; a page shown whole stays whole as the
    // view's size changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks whether to save unsaved work before it would be lost: true when the window may
    // go on (saved, discarded or nothing to save), false when cancelled or not saved.
    bool settleUnsavedWork();
    // The project's warnings before generating; true to generate anyway.
    bool generateDespite(const Findings &warnings);
    void setupFrame();
    void setupUi();
    void setupActions();
    void setupToolBars();
    void setupDocks();
    QWidget *setupPagePanel();
    QWidget *setupPropertyPanel();
    // The panel's column as wide as its fields need, in the language shown.
    void fitPropertyColumn();
    void retranslateUi();
    // Keys of the commands; tooltips naming command and keys (again after a language switch).
    void setupKeys();
    void applyToolTips();
    // Title bar and frame: the program, the project and "*" while it is unsaved.
    void updateCaption();
    void setupDrops();
    void openDroppedProject(const QString &fileName);
    void connectWorkspace();
    void connectScene(PageScene *scene);
    void showPage(int number, PageScene *scene);
    void showPicSelect(int who);
    // Opens a project by path (recent projects, command line) and records it.
    void openProjectFile(const QString &fileName);
    // The touch area the panel edits: the first selected item when it is a rectangle.
    GraphicsRectItem *editedArea() const;

    TouchWorkspace *m_ws = nullptr;
    QWidget *m_frame = nullptr;
    PageScene *m_scene = nullptr;
    DrawShape m_tool = selection; // the tool for the next page shown
    QActionGroup *m_toolGroup = nullptr;
    QTranslator *m_language = nullptr; // the catalogue of the language shown
    QTransform m_wholePage; // the view's scale while it shows the whole page
    UnsavedChanges *m_changes = nullptr;
    EditingCommands *m_editing = nullptr;
};

} // namespace touchtool
