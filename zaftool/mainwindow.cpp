/*
 * Turns the window's widgets and menu commands into calls on ZafWorkspace, which holds the
 * project, its font images and their scenes, and keeps the table, the character panel and the
 * actions in step with the workspace's and each scene's signals. m_scene is the scene in the view,
 * and m_tool carries the chosen tool from one scene to the next. Edits that no undo step records
 * report themselves to m_changes with markChanged, and commands that delete characters clear the
 * picture's history first. m_fillingTable and m_fillingPanel are raised while widgets are filled
 * from code, so that their change handlers do not write the values back.
 */
#include "mainwindow.h"

#include "addiconfontcommand.h"
#include "dlgiconfont.h"
#include "screenfit.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUndoView>

#include "about.h"
#include "alignactions.h"
#include "character.h"
#include "dlgnewpro.h"
#include "drawscene.h"
#include "drawtool.h"
#include "drawview.h"
#include "editingcommands.h"
#include "fontscene.h"
#include "frmpropertyedit.h"
#include "glyphscene.h"
#include "prompt.h"
#include "scenecommands.h"
#include "shapevisit.h"
#include "sharppixmap.h"
#include "startup.h"
#include "titlebar.h"
#include "unsavedchanges.h"
#include "viewnavigation.h"
#include "windowframe.h"
#include "zaflog.h"
#include "zafworkspace.h"

namespace zaftool {

namespace {

// Keys are shown in lowercase hexadecimal with no prefix or padding, e.g. 255 becomes "ff";
// ascValInputed and onTableItemChanged read such text back in base 16.
QString lowerHex(int value)
{
    return QString::number(value, 16);
}

// Accepts null, and lets the stacking commands ignore scene items that are not shapes when they
// look for the highest and lowest z value.
bool isShape(const QGraphicsItem *item)
{
    return item && item->type() == ShapeType;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, bool askForProjectAtStart)
    : QMainWindow(parent)
    , m_ws(new ZafWorkspace(this))
    , m_changes(new UnsavedChanges(m_ws->undoGroup(), this))
{
    m_ws->setDialogParent(this);
    m_ws->setWarningsGate([this](const Findings &warnings) { return generateDespite(warnings); });
    // The widgets must exist before connectWorkspace and setupFileHandling run, since those reach
    // graphicsView, tableWidget and menuRecent.
    setupUi();
    retranslateUi();
    connectWorkspace();
    setupFileHandling();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    showMaximized();
    new WindowFrame(this, titleBar, [this]() { titleMax(); });

    // The commands follow the font image shown (showScene), its selection (itemSelected) and
    // its history as they change.
    connect(m_ws->undoGroup(), &QUndoGroup::indexChanged, this, &MainWindow::updateActions);
    // No scene is shown yet, so this first pass disables every tool and every scene command.
    updateActions();
    // Deferred to the event loop, so the constructor returns and the maximised window is up before
    // the modal start-up dialog runs.
    if (askForProjectAtStart)
        QTimer::singleShot(0, this, &MainWindow::askForProject);
}

MainWindow::~MainWindow()
{
    // Both views let go of the undo group and the scene first, so neither is left pointing at them
    // while the window's children are deleted.
    undoView->setGroup(nullptr);
    graphicsView->setScene(nullptr);
    // The workspace is deleted with this window's children, when this window is no longer
    // whole: neither it, its histories nor its scenes may call this window's slots then.
    m_ws->disconnect(this);
    m_ws->undoGroup()->disconnect(this);
    m_changes->disconnect(this);
    for (FontScene *scene : m_ws->scenes())
        scene->disconnect(this);
}

QUndoStack *MainWindow::undoStack() const
{
    return m_ws->undoGroup()->activeStack();
}

void MainWindow::askForProject()
{
    // A project named on the command line opens without the start-up question; one that
    // cannot be opened is said why, and the question follows.
    const QString file = fileArgument(QStringLiteral(".prozaf"));
    // When loadFile fails, control falls through to the dialog, as the comment above says.
    if (!file.isEmpty() && m_ws->loadFile(file))
        return;
    DlgNewPro dialog(this, m_recent.files());
    connect(&dialog, &DlgNewPro::newPro, m_ws, &ZafWorkspace::newProjectIn);
    connect(&dialog, &DlgNewPro::oldPro, m_ws, &ZafWorkspace::loadFile);
    // A recent project goes through openRecentProject, so a file that no longer exists is dropped
    // from the list instead of failing to load.
    connect(&dialog, &DlgNewPro::recentPro, this, &MainWindow::openRecentProject);
    // A choice that opened nothing (a question cancelled, a file that does not read) leaves
    // the dialog open rather than an empty window.
    dialog.setProjectOpened([this]() { return !m_ws->projectPath.isEmpty(); });
    dialog.exec();
}

void MainWindow::connectWorkspace()
{
    connect(m_ws, &ZafWorkspace::sceneShown, this, &MainWindow::showScene);
    connect(m_ws, &ZafWorkspace::sceneCreated, this, &MainWindow::connectScene);
    connect(m_ws, &ZafWorkspace::tableChanged, this, &MainWindow::writeTable);
    connect(m_ws, &ZafWorkspace::propertiesCleared, this, &MainWindow::clearCharacterFields);
    connect(m_ws, &ZafWorkspace::projectLabelChanged, this, [this](const QString &text) {
        m_projectLabel = text;
        updateProjectTitle();
    });
    connect(m_ws, &ZafWorkspace::progress, this, &MainWindow::showProgress);
    connect(m_ws, &ZafWorkspace::waiting, this, &MainWindow::keepResponsive);
    // Slots run in the order they were connected, so the written file's font numbers are stored
    // before showZafFile reads the file back and names its fonts.
    connect(m_ws, &ZafWorkspace::zafWritten, this, &MainWindow::rememberFontNumbers);
    connect(m_ws, &ZafWorkspace::zafWritten, this, &MainWindow::showZafFile);
    // A save says so without a box to click away.
    connect(m_ws, &ZafWorkspace::saved, this, [this](const QString &file) {
        statusBar()->showMessage(tr("保存成功：%1").arg(QDir::toNativeSeparators(file)), 10000);
    });
    // An undo or redo can move or remove the character shown, so the panel and the actions are
    // refreshed after each step.
    connect(m_ws->undoGroup(), &QUndoGroup::indexChanged, this, &MainWindow::itemSelected);
    connect(m_ws, &ZafWorkspace::edited, m_changes, &UnsavedChanges::markChanged);
    // The project matches its file again: the modified marker goes and the file is put among the
    // recent projects.
    connect(m_ws, &ZafWorkspace::inStepWithFile, this, [this]() {
        m_changes->markSaved();
        recordProject();
    });
    connect(m_changes, &UnsavedChanges::modifiedChanged, this, &MainWindow::updateProjectTitle);
}

void MainWindow::connectScene(FontScene *scene)
{
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::itemSelected);
    recordSceneChanges(scene, scene->undoStack(), RecordedChanges::ShapesRotationsAndControlPoints);
    // The panel follows a character that is moved or resized.
    connect(scene, &DrawScene::itemMoved, this, &MainWindow::itemSelected);
    // A drawn character gets its centre once drawn; the panel shows it.
    connect(scene, &DrawScene::itemAdded, this, &MainWindow::itemSelected);
    connect(scene, &DrawScene::itemResize, this, &MainWindow::itemSelected);
    connect(scene, &DrawScene::itemSettled, this, &MainWindow::itemSelected);
    // The pointer's scene position goes to the status bar and the position labels.
    connect(scene, &DrawScene::positionChange, this, &MainWindow::positionChanged);
    connect(scene, &DrawScene::rotatePointChange, this, &MainWindow::itemShow);
    // The rotation-centre tool changes what is saved without a step to undo.
    connect(scene, &DrawScene::rotatePointChange, m_changes, &UnsavedChanges::markChanged);
    // The scene asks for the character editor; propertyWinShow checks the selection before opening
    // it.
    connect(scene, &DrawScene::itemAttrSet, this, &MainWindow::propertyWinShow);
}

void MainWindow::showScene(FontScene *scene)
{
    // Showing the scene already in the view again leaves its tool and selection as they are.
    if (scene == m_scene)
        return;
    // The chosen tool stays chosen from one picture to the next.
    if (m_scene)
        m_tool = m_scene->mode();
    // The previous scene must no longer drive the tool buttons once another scene, or none, is in
    // the view.
    disconnect(m_modeConnection);
    m_scene = scene;
    // Cut, copy, paste and delete then act on the new scene and record on its own undo stack.
    m_editing->setScene(scene, scene ? scene->undoStack() : nullptr);
    graphicsView->setScene(scene);
    if (scene) {
        // A tool hands back to selection by itself; its button must follow.
        m_modeConnection = connect(scene, &DrawScene::modeChanged, this, &MainWindow::toolChanged);
        scene->setMode(m_tool);
        scene->setKeysShown(actionKeyLabels->isChecked());
        graphicsView->updateRuler();
        // Keeps the table's selected row on the font image now shown.
        selectTableRow(scene->number);
    }
    // With no scene, the button of the last tool stays checked, so the same tool comes back with
    // the next picture.
    toolChanged(scene ? scene->mode() : m_tool);
    itemSelected();
    updateActions();
}

void MainWindow::toolChanged(DrawShape shape)
{
    m_tool = shape;
    for (QAction *action : m_toolGroup->actions()) {
        // Each tool action's data holds the DrawShape it stands for, as an int.
        if (action->data().toInt() == int(shape))
            action->setChecked(true);
    }
}

// Rows are matched by the decimal text of column 0, e.g. number 12 matches the cell "12". Only the
// first match counts, and a row already selected is left alone so that no selection change is
// signalled again.
void MainWindow::selectTableRow(int number)
{
    const QString text = QString::number(number);
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *cell = tableWidget->item(row, 0);
        if (cell && cell->text() == text && !cell->isSelected()) {
            tableWidget->selectRow(row);
            return;
        }
    }
}

void MainWindow::showAbout()
{
    Prompt::current().about(this, tr("关于"),
        tr("Lumo图标字库工具 %1\n\n把编号图片制成Lumo显示模块的图标字库文件（*.ZAF）。\n\n"
           "图标与标题图片由本项目自己的绘图程序（scripts/make-icons.cpp）绘制，"
           "与程序一同发布，不含第三方图标，也不受第三方许可约束。")
            .arg(programVersion()));
}

void MainWindow::titlePress(QPoint p)
{
    m_titleDrag.press(this, p);
}

void MainWindow::titleMove(QPoint p)
{
    m_titleDrag.move(this, p);
}

void MainWindow::titleMin()
{
    setWindowState(Qt::WindowMinimized);
}

// The icon offers the other state: a restored window shows max.png, a maximised one shows
// resize.png.
void MainWindow::titleMax()
{
    if (isMaximized()) {
        showRestored(this);
        actionMax->setIcon(sharpIcon(QStringLiteral("://icons/max.png")));
    } else {
        setWindowState(Qt::WindowMaximized);
        actionMax->setIcon(sharpIcon(QStringLiteral("://icons/resize.png")));
    }
}

void MainWindow::newpro()
{
    // Nothing happens when the question about unsaved work is cancelled or the save fails; saving
    // needs no such question.
    if (settleUnsavedWork())
        m_ws->newpro();
}

void MainWindow::open()
{
    if (settleUnsavedWork())
        m_ws->open();
}

void MainWindow::save()
{
    m_ws->save();
}

void MainWindow::saveAs()
{
    m_ws->saveAs();
}

void MainWindow::showKeyLabels(bool shown)
{
    if (m_scene)
        m_scene->setKeysShown(shown);
}

void MainWindow::chooseTool(int shape)
{
    // The int comes from a tool action's data, as in toolChanged.
    m_tool = DrawShape(shape);
    if (m_scene)
        m_scene->setMode(m_tool);
}

void MainWindow::scanImage()
{
    if (!m_scene)
        return;
    // The scan deletes the characters that the picture's steps refer to.
    m_changes->clearHistory(m_scene->undoStack());
    m_ws->scanImage(m_scene);
}

// As with scanning, the picture's history is cleared before the merge changes its characters, and
// the change is marked by hand.
void MainWindow::mergeItems()
{
    if (!m_scene || m_scene->selectedItems().isEmpty())
        return;
    m_changes->clearHistory(m_scene->undoStack());
    ::mergeItems(m_scene);
    m_changes->markChanged();
}

void MainWindow::alignSelection()
{
    // The triggered action comes from sender(); a call that did not come from an action does
    // nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (m_scene && action && !m_scene->selectedItems().isEmpty()) {
        m_scene->align(alignModeOf(action));
        m_changes->markChanged();
    }
}

// The unselected shapes set the top, starting from 0, so every selected item ends at 1 or above.
// E.g. unselected z values 0, 3 and 2 give top 3, and every selected item gets 4. The change is
// marked by hand.
void MainWindow::on_actionBringToFront_triggered()
{
    if (!m_scene)
        return;
    qreal top = 0;
    for (QGraphicsItem *item : m_scene->items())
        if (isShape(item) && !item->isSelected())
            top = qMax(top, item->zValue());
    for (QGraphicsItem *item : m_scene->selectedItems())
        item->setZValue(top + 1);
    m_changes->markChanged();
}

// Mirrors bring-to-front from 0 downwards: unselected z values -2 and 1 give bottom -2, and every
// selected item gets -3.
void MainWindow::on_actionSendToBack_triggered()
{
    if (!m_scene)
        return;
    qreal bottom = 0;
    for (QGraphicsItem *item : m_scene->items())
        if (isShape(item) && !item->isSelected())
            bottom = qMin(bottom, item->zValue());
    for (QGraphicsItem *item : m_scene->selectedItems())
        item->setZValue(bottom - 1);
    m_changes->markChanged();
}

void MainWindow::getZAF()
{
    m_ws->getZAF();
}

void MainWindow::btnAddPicClicked()
{
    m_ws->btnAddPicClicked();
}

void MainWindow::deleteSelectedFontImages()
{
    QList<int> numbers;
    // Rows are gathered from every selected range, and each row's font number is read from column
    // 0; an empty selection deletes nothing.
    for (const QTableWidgetSelectionRange &range : tableWidget->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            numbers.append(tableWidget->item(row, 0)->text().toInt());
    }
    if (numbers.isEmpty())
        return;
    m_ws->deleteFontImages(numbers);
}

void MainWindow::getStandardFont()
{
    m_ws->getStandardFont();
}

void MainWindow::addIconFont()
{
    // Without a project a new one is made first; if that is cancelled the command stops.
    if (m_ws->projectPath.isEmpty() && !m_ws->newpro())
        return;
    DlgIconFont form(this);
    if (!Prompt::current().runForm(&form))
        return;
    const IconSheet sheet = m_ws->makeIconSheet(form.request());
    if (!sheet.ok())
        return;
    // addIconSheet gives the new font image's number, or a negative value when nothing was added;
    // the step then goes on that image's own undo stack.
    const int number = m_ws->addIconSheet(sheet);
    if (number >= 0)
        m_ws->fontImages.at(number)->scene->undoStack()->push(new AddIconFontCommand(m_ws, number));
}

void MainWindow::addScene(QTableWidgetItem *item)
{
    if (!item)
        return;
    // A double-click may land on any column; the font number is always read from column 0 of its
    // row.
    const QTableWidgetItem *number = tableWidget->item(item->row(), 0);
    if (number)
        m_ws->addScene(number->text().toInt());
}

void MainWindow::writeTable()
{
    // Every cell created below fires itemChanged; the flag makes onTableItemChanged ignore them.
    m_fillingTable = true;
    const QVector<FontImageRow> rows = m_ws->tableRows();
    tableWidget->clearContents();
    tableWidget->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const FontImageRow &r = rows[row];
        const QString texts[] = { r.number, r.fileName, r.filter, r.encryptionKey };
        for (int column = 0; column < 4; ++column) {
            auto *cell = new QTableWidgetItem(texts[column]);
            // Number and file name are read-only; only the filter and the encryption key can be
            // edited in the table.
            if (column < 2)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            tableWidget->setItem(row, column, cell);
        }
    }
    m_fillingTable = false;
}

void MainWindow::onTableItemChanged(QTableWidgetItem *item)
{
    // Only user edits of the filter or key columns reach the project.
    if (m_fillingTable || item->column() < 2)
        return;
    const auto image = m_ws->fontImages.find(tableWidget->item(item->row(), 0)->text().toInt());
    bool ok = false;
    // The cell is read as hexadecimal, e.g. "1f" sets 31. Text that does not parse, or a number no
    // font image has, changes nothing.
    const int value = item->text().toInt(&ok, 16);
    if (image == m_ws->fontImages.end() || !ok)
        return;
    if (item->column() == 2)
        image->second->scene->filter = value;
    else
        image->second->scene->encryptionKey = value;
    m_changes->markChanged();
}

QGraphicsItem *MainWindow::firstSelected() const
{
    if (!m_scene)
        return nullptr;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

void MainWindow::itemSelected()
{
    updateActions();
    const QList<QGraphicsItem *> selected
        = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem *>();
    // The panel shows a character only when exactly one item is selected; none or several clear
    // it.
    if (selected.size() == 1)
        itemShow(selected.constFirst());
    else
        clearCharacterFields();
}

void MainWindow::itemShow(QGraphicsItem *item)
{
    auto *rect = dynamic_cast<GraphicsRectItem *>(item);
    const CharacterFields *fields = characterFields(item);
    // Only rectangle items that carry character fields fill the panel.
    if (!rect || !fields)
        return;
    // setValue would otherwise trigger changeItem and move the item back to its truncated
    // position. Coordinates are cut to int, e.g. x 12.7 shows as 12.
    m_fillingPanel = true;
    editAsc->setText(lowerHex(fields->asc));
    spinX->setValue(int(rect->pos().x()));
    spinY->setValue(int(rect->pos().y()));
    spinWidth->setValue(int(rect->width()));
    spinHeight->setValue(int(rect->height()));
    spinRcX->setValue(int(fields->rc_x));
    spinRcY->setValue(int(fields->rc_y));
    m_fillingPanel = false;
}

void MainWindow::clearCharacterFields()
{
    m_fillingPanel = true;
    editAsc->clear();
    for (QSpinBox *box : { spinX, spinY, spinWidth, spinHeight, spinRcX, spinRcY })
        box->clear();
    m_fillingPanel = false;
}

void MainWindow::ascValInputed(const QString &text)
{
    QGraphicsItem *item = firstSelected();
    if (!item) {
        qCDebug(zafLog).noquote() << "no select item";
        return;
    }
    bool ok = false;
    // The key is typed in hexadecimal, e.g. "41" stores 65; text that does not parse is ignored.
    const int key = text.toInt(&ok, 16);
    CharacterFields *fields = characterFields(item);
    if (ok && fields && dynamic_cast<GraphicsRectItem *>(item)) {
        fields->asc = key;
        // Repaints the item so its key label shows the new key.
        item->update();
        m_changes->markChanged();
    }
}

void MainWindow::changeItem()
{
    // Skips the valueChanged signals raised while itemShow or clearCharacterFields fill the spin
    // boxes.
    if (m_fillingPanel)
        return;
    QGraphicsItem *item = firstSelected();
    if (!item) {
        qCDebug(zafLog).noquote() << "no select item";
        return;
    }
    // Only the position boxes are applied here; width, height and rotation centre are not read.
    item->setPos(spinX->value(), spinY->value());
    m_changes->markChanged();
}

void MainWindow::positionChanged(int x, int y)
{
    labelStatusPosition->setText(QString::asprintf("%d,%d", x, y));
    labelX->setText(QString::number(x));
    labelY->setText(QString::number(y));
}

void MainWindow::hidePro()
{
    // The icon shows what the button will do next: hide while the panel is visible, show while it
    // is hidden.
    const bool show = !widgetCharacter->isVisible();
    widgetCharacter->setVisible(show);
    btnHide->setIcon(
        QIcon(show ? QStringLiteral("://icons/hide.png") : QStringLiteral("://icons/show.png")));
}

void MainWindow::propertyWinShow()
{
    const QString notice = tr("提示");
    if (!m_scene) {
        Prompt::current().information(
            this, notice, tr("未选择图片") + QLatin1Char('\n') + m_ws->noPictureHint());
        return;
    }
    // Refuses three cases in turn: no picture shown, more than one item selected, and an item that
    // is not a character.
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.size() > 1) {
        Prompt::current().information(this, notice, tr("选择过多字符"));
        return;
    }
    auto *rect
        = selected.isEmpty() ? nullptr : dynamic_cast<GraphicsRectItem *>(selected.constFirst());
    if (!rect || !characterFields(rect)) {
        Prompt::current().information(this, notice, tr("未选择字符"));
        return;
    }
    // A new editor, parented to the window, is opened on each call; its changes come back through
    // changeItemAttr.
    auto *editor = new FrmPropertyEdit(rect, m_scene, this);
    connect(editor, &FrmPropertyEdit::changeItem, this, &MainWindow::changeItemAttr);
    editor->show();
}

void MainWindow::changeItemAttr(GraphicsRectItem *item)
{
    // Edits made in the editor leave no undo step, so the change is marked here and the panel is
    // filled again.
    m_changes->markChanged();
    itemShow(item);
    if (m_scene)
        m_scene->update();
}

void MainWindow::updateActions()
{
    const bool shown = m_scene != nullptr;
    // Tools and the edit, zoom, scan and merge commands need a scene; stacking needs one selected
    // item, aligning needs two.
    const int selected = shown ? m_scene->selectedItems().size() : 0;
    for (QAction *action : m_toolGroup->actions())
        action->setEnabled(shown);
    for (QAction *action : { actionDelete, actionCut, actionCopy, actionPaste, actionZoomIn,
             actionZoomOut, actionScan, actionMerge })
        action->setEnabled(shown);
    actionBringToFront->setEnabled(selected >= 1);
    actionSendToBack->setEnabled(selected >= 1);
    for (QAction *action : alignActions)
        action->setEnabled(selected >= 2);
}

void MainWindow::keepResponsive()
{
    // Until the modal progress dialog shows, the user's clicks wait, so that no command
    // runs in the middle of adding.
    const bool shown = m_progress && m_progress->isVisible();
    // Once the dialog is visible, all events pass, so its stop button can be clicked.
    QCoreApplication::processEvents(
        shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::showProgress(int done, int total, const QString &name)
{
    // The dialog is created once and reused; it only appears after 500 ms of work, and it hides
    // and resets itself when the value reaches the maximum.
    if (!m_progress) {
        m_progress = new QProgressDialog(this);
        m_progress->setObjectName(QStringLiteral("progressDialog"));
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(500);
        m_progress->setAutoClose(true);
        m_progress->setAutoReset(true);
        connect(m_progress, &QProgressDialog::canceled, m_ws, &ZafWorkspace::cancelAdding);
    }
    // Adding stops between two pictures; other work cannot be stopped half-way without
    // changing its results.
    if (m_ws->isAdding() && done < total)
        m_progress->setCancelButtonText(tr("停止添加"));
    else
        m_progress->setCancelButton(nullptr);
    // The maximum is set before the value, so a value beyond the previous maximum is not dropped
    // by the range check.
    m_progress->setMaximum(total);
    m_progress->setLabelText(name);
    m_progress->setValue(done);
}

} // namespace zaftool
