#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QVector>
#include <QPoint>
#include <QUndoStack>

#include "drawingfwd.h"
#include "drawtypes.h"
#include "finding.h"
#include "recentprojects.h"
#include "titledrag.h"

class FontScene;

class QAction;
class QActionGroup;
class QGraphicsItem;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressDialog;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QUndoView;
class QWidget;
class EditingCommands;
class TitleBar;
class UnsavedChanges;
class ZafWorkspace;

namespace zaftool {

class FrmZafSheet;

// The icon-font tool's window: the font-image table, the character panel and the drawing
// view of the font image shown, with the commands of the tool. The project itself lives
// in the workspace; this class turns widgets and scene notifications into its commands.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Shows itself maximised; `askForProjectAtStart` runs the start-up dialog once the
    // window is up (tests build the window without it).
    explicit MainWindow(QWidget *parent = nullptr, bool askForProjectAtStart = true);
    ~MainWindow() override;

    ZafWorkspace *workspace() const { return m_ws; }
    // The undo history the undo and redo commands act on: that of the font image shown;
    // null when none is shown.
    QUndoStack *undoStack() const;
    // The scene in the view; null when none is shown.
    FontScene *currentScene() const { return m_scene; }
    // Whether the project differs from its file.
    bool isModified() const;
    // The window that shows icon-font files read back; null until one was shown.
    FrmZafSheet *zafSheet() const { return m_zafSheet; }

    // The form, by the object names the tests and the catalogue rely on.
    TitleBar *titleBar = nullptr;
    QLabel *labelLogo = nullptr;
    QLabel *labelTitle = nullptr;
    QLabel *labelProject = nullptr;
    QTableWidget *tableWidget = nullptr;
    QPushButton *btnFont = nullptr;
    QPushButton *btnIconFont = nullptr;
    QPushButton *btnAddPic = nullptr;
    QPushButton *btnDelPic = nullptr;
    QWidget *widgetCharacter = nullptr;
    QLabel *labelCharacter = nullptr;
    QLineEdit *editAsc = nullptr;
    QSpinBox *spinX = nullptr;
    QSpinBox *spinY = nullptr;
    QSpinBox *spinWidth = nullptr;
    QSpinBox *spinHeight = nullptr;
    QSpinBox *spinRcX = nullptr;
    QSpinBox *spinRcY = nullptr;
    QPushButton *btnEdit = nullptr;
    QPushButton *btnHide = nullptr;
    QLabel *lbl_locate = nullptr;
    QLabel *labelX = nullptr;
    QLabel *labelY = nullptr;
    DrawView *graphicsView = nullptr;
    QUndoView *undoView = nullptr;
    QLabel *labelStatusPosition = nullptr; // the pointer's position in the status bar

    // Commands, in the order of the tool bars.
    QAction *actionMin = nullptr;
    QAction *actionMax = nullptr;
    QAction *actionClose = nullptr;
    QAction *actionNew = nullptr;
    QAction *actionOpen = nullptr;
    QAction *actionSave = nullptr;
    QAction *actionSaveAs = nullptr;
    QAction *actionDelete = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionFitPage = nullptr;
    QAction *actionSelectAll = nullptr;
    QAction *actionRecent = nullptr; // its menu lists the recent projects
    QMenu *menuRecent = nullptr;
    QAction *actionSelect = nullptr;
    QAction *actionRect = nullptr;
    QAction *actionScan = nullptr;
    QAction *actionRotatePoint = nullptr;
    QAction *actionKeyLabels = nullptr;
    QList<QAction *> alignActions; // mode in each action's data
    QAction *actionMerge = nullptr;
    QAction *actionBringToFront = nullptr;
    QAction *actionSendToBack = nullptr;
    QAction *actionGenerate = nullptr;
    QAction *actionViewZaf = nullptr;
    QAction *actionAbout = nullptr; // F1
    QAction *actionExit = nullptr;
    // The font-image buttons' commands, for the menus.
    QAction *actionAddPic = nullptr;
    QAction *actionDelPic = nullptr;
    QAction *actionFont = nullptr;
    QAction *actionIconFont = nullptr;
    QAction *actionEdit = nullptr; // the character editor

    // Every command, under the title bar.
    QMenuBar *mainMenuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *menuView = nullptr;
    QMenu *menuPictures = nullptr;
    QMenu *menuCharacters = nullptr;
    QMenu *menuAlign = nullptr;
    QMenu *menuHelp = nullptr;

public slots:
    void showAbout();
    void titlePress(QPoint p);
    void titleMove(QPoint p);
    void titleMin();
    void titleMax();

    void newpro();
    void open();
    void save();
    void saveAs();
    void showKeyLabels(bool shown);
    // Opens `file` once unsaved work is settled; a file that is gone is dropped from the
    // recent projects with a message.
    void openRecentProject(const QString &file);
    // Opens the project `file` once unsaved work is settled.
    void openProjectFile(const QString &file);
    void scanImage();
    void mergeItems();
    // Aligns the selected shapes by the mode of the action triggered.
    void alignSelection();
    void on_actionBringToFront_triggered();
    void on_actionSendToBack_triggered();
    void getZAF();
    // Asks for an icon-font file and shows it read back.
    void viewZafFile();
    // Shows the icon-font file `file` read back alone, or warns why it cannot be.
    void showZafFile(const QString &file);
    void btnAddPicClicked();
    void deleteSelectedFontImages();
    void getStandardFont();
    // The add-icon-font command: the form, the sheet, the font image, one undo step.
    void addIconFont();
    void addScene(QTableWidgetItem *item);
    void writeTable();

    void itemSelected();
    void itemShow(QGraphicsItem *item);
    void ascValInputed(const QString &text);
    void changeItem();
    void positionChanged(int x, int y);
    void hidePro();
    void propertyWinShow();
    void changeItemAttr(GraphicsRectItem *item);
    void updateActions();
    // Long work of the workspace: a progress dialog once it lasts over half a second.
    void showProgress(int done, int total, const QString &name);
    // Lets events through while the workspace waits for pictures being converted.
    void keepResponsive();

protected:
    // Asks what to do with unsaved work; a cancelled question keeps the window open.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The project's warnings before generating; true to generate anyway.
    bool generateDespite(const Findings &warnings);
    // Asks whether to save unsaved work before it would be lost: true when the window may
    // go on (saved, discarded or nothing to save), false when cancelled or not saved.
    bool settleUnsavedWork();
    void setupFileHandling();
    // The font numbers of the project just written to the icon-font file `file`, in file
    // order, so that the file read back names its fonts as the table does.
    void rememberFontNumbers(const QString &file);
    // The number the window gives the font at `position` of the icon-font file `file`:
    // its font number where the file was written from this project, else its place
    // counted from 1.
    int fontNumber(const QString &file, int position) const;
    void fillRecentMenu();
    void updateProjectTitle();
    void recordProject();
    void toolChanged(DrawShape shape);
    void setupUi();
    void setupTitleBar();
    void setupActions();
    void setupShortcuts();
    void setupMenus();
    void setupToolBars();
    QWidget *setupSidePanel();
    QWidget *setupCharacterPanel();
    void retranslateUi();
    void connectWorkspace();
    void connectScene(FontScene *scene);
    void showScene(FontScene *scene);
    void clearCharacterFields();
    void askForProject();
    void chooseTool(int shape);
    void selectTableRow(int number);
    void onTableItemChanged(QTableWidgetItem *item);
    // The first selected shape of the shown scene, or null.
    QGraphicsItem *firstSelected() const;

    ZafWorkspace *m_ws = nullptr;
    FontScene *m_scene = nullptr;
    DrawShape m_tool = selection; // the tool for the next picture shown
    UnsavedChanges *m_changes = nullptr;
    EditingCommands *m_editing = nullptr;
    RecentProjects m_recent;
    QString m_projectLabel; // the label's text without the unsaved-work marker
    QMetaObject::Connection m_modeConnection;
    QActionGroup *m_toolGroup = nullptr;
    QProgressDialog *m_progress = nullptr;
    FrmZafSheet *m_zafSheet = nullptr;
    QHash<QString, QVector<int>> m_writtenNumbers; // by the canonical path of a file written
    bool m_fillingTable = false;
    bool m_fillingPanel = false;
    TitleDrag m_titleDrag;
};

} // namespace zaftool
