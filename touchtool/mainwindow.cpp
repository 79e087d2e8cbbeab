#include "mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>

#include "about.h"
#include "alignactions.h"
#include "dlgnewpro.h"
#include "dlgpreview.h"
#include "dlgprorecord.h"
#include "drawscene.h"
#include "drawtool.h"
#include "editingcommands.h"
#include "filedrop.h"
#include "frmpicselect.h"
#include "graphicsrectitem.h"
#include "pagescene.h"
#include "toucharea.h"
#include "touchareas.h"
#include "projectrecord.h"
#include "prompt.h"
#include "scenecommands.h"
#include "startup.h"
#include "title.h"
#include "toolkitlanguage.h"
#include "touchlog.h"
#include "touchworkspace.h"
#include "unsavedchanges.h"
#include "viewnavigation.h"
#include "windowfit.h"

namespace touchtool {

namespace {

bool chinese = false;

// How long a note of what a command did stays in the status bar.
constexpr int noticeTime = 8000; // ms

// Whether the catalogues installed show the window's texts in Chinese.
bool catalogueShowsChinese()
{
    return QCoreApplication::translate("touchtool::MainWindow", "new") != QLatin1String("new");
}

// The switch looks for the catalogue in the working directory, as the module's tool chain
// keeps it there; the copy inside the program serves when it is not there.
bool loadSwitchCatalogue(QTranslator *translator, const QString &name)
{
    return translator->load(name) || translator->load(QStringLiteral(":/translate/") + name);
}

// An unset command goes to the module as FFFF; the field shows it so, selected or not.
QString commandText(int command)
{
    return command < 0 ? QStringLiteral("ffff") : QString::number(command, 16);
}

bool isTouchArea(const QGraphicsItem *item)
{
    return item && item->type() == ShapeType && dynamic_cast<const GraphicsRectItem *>(item)
        && touchFields(item);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ws(new TouchWorkspace(this))
{
    m_ws->setDialogParent(this);
    m_ws->setWarningsGate([this](const Findings &warnings) { return generateDespite(warnings); });
    m_changes = new UnsavedChanges(m_ws->undoGroup(), this);
    // The workspace keeps what the histories do not hold; pages dropped take their histories
    // with them.
    connect(m_ws, &TouchWorkspace::modifiedChanged, m_changes,
        &UnsavedChanges::setChangedOutsideHistory);
    connect(m_ws, &TouchWorkspace::historyCleanChanged, m_changes, &UnsavedChanges::recheck);
    connect(m_ws, &TouchWorkspace::tableChanged, m_changes, &UnsavedChanges::recheck);
    m_language = new QTranslator(this);
    setupFrame();
    setupUi();
    setupKeys();
    // Started in English, the dialogs written in Chinese need the English catalogue too.
    setLanguage(catalogueShowsChinese());
    connectWorkspace();
    setupDrops();
    fitFrameTo(m_frame->screen()->availableGeometry());
    // The docks share out their column once the window has its size.
    QTimer::singleShot(0, this, &MainWindow::fitPropertyColumn);

    // The commands follow the page shown (showPage), its selection (connectScene) and the
    // histories as they change.
    connect(undoGroup(), &QUndoGroup::indexChanged, this, &MainWindow::updateActions);
    connect(undoGroup(), &QUndoGroup::canUndoChanged, this, &MainWindow::updateActions);
    connect(undoGroup(), &QUndoGroup::canRedoChanged, this, &MainWindow::updateActions);
    updateActions();
    // A project named on the command line opens at once.
    const QString file = fileArgument(QStringLiteral(".hmi"));
    if (!file.isEmpty())
        QTimer::singleShot(0, this, [this, file]() { openProjectFile(file); });
}

MainWindow::~MainWindow()
{
    QCoreApplication::removeTranslator(m_language);
    graphicsView->setScene(nullptr);
    // The workspace is deleted with this window's children, when this window is no longer
    // whole: neither it nor its scenes may call this window's slots then.
    m_ws->disconnect(this);
    for (const auto &entry : m_ws->pages)
        entry.second->scene->disconnect(this);
    // The frame is this window's parent; it goes once this window has left it.
    QWidget *frame = m_frame;
    setParent(nullptr);
    delete frame;
}

void MainWindow::showAbout()
{
    Prompt::current().about(this, tr("about"),
        tr("Lumo touch configuration tool %1\n\nDraws the touch areas of Lumo display modules "
           "on their page pictures and writes HmiConfig.bin.\n\nThe icons and title images "
           "were drawn for this project by its own drawing program (scripts/make-icons.cpp) "
           "and ship with the program; they contain no third-party icons and come under no "
           "third-party licence.")
            .arg(programVersion()));
}

bool MainWindow::chineseActive()
{
    return chinese;
}

QUndoStack *MainWindow::undoStack() const
{
    return m_ws->undoGroup()->activeStack();
}

QUndoGroup *MainWindow::undoGroup() const
{
    return m_ws->undoGroup();
}

bool MainWindow::isModified() const
{
    return m_changes->isModified();
}

bool MainWindow::settleUnsavedWork()
{
    const QString name = QFileInfo(m_ws->projectPath).fileName();
    return m_changes->settle(this, tr("unsaved changes"),
        tr("The project %1 has changes that are not saved.\nSave them?").arg(name),
        [this]() { return m_ws->save(); });
}

void MainWindow::fitFrameTo(const QRect &available)
{
    fitWindowToScreen(m_frame, available, QSize(1400, 860));
    fitPropertyColumn();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame && event->type() == QEvent::Close) {
        if (!settleUnsavedWork()) {
            event->ignore();
            return true;
        }
        // Let go unsaved, the project leaves its folder as it was saved.
        m_ws->discardUnsavedPictures();
    }
    if (graphicsView && watched == graphicsView->viewport() && event->type() == QEvent::Resize
        && m_scene && graphicsView->transform() == m_wholePage)
        QTimer::singleShot(0, this, &MainWindow::showWholePage);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateCaption()
{
    QString caption = QCoreApplication::translate(
        "Title", "Lumo QV command set touch configuration generation tool");
    if (!m_ws->projectFile.isEmpty()) {
        caption += QStringLiteral(" - ") + QFileInfo(m_ws->projectPath).fileName();
        if (m_changes->isModified())
            caption += QLatin1Char('*');
    }
    title->titleLabel->setText(caption);
    m_frame->setWindowTitle(caption);
}

void MainWindow::setupDrops()
{
    // Pictures dropped on the page list become pages; a project opens wherever it is dropped.
    const QString project = QStringLiteral(".hmi");
    auto *onList
        = new FileDrop(tableWidget->viewport(), project, FileDrop::ProjectsAndPictures, this);
    connect(onList, &FileDrop::picturesDropped, m_ws, &TouchWorkspace::addPictures);
    for (QWidget *target : { m_frame, static_cast<QWidget *>(this), graphicsView->viewport() })
        connect(new FileDrop(target, project, FileDrop::ProjectsOnly, this),
            &FileDrop::projectDropped, this, &MainWindow::openDroppedProject);
    connect(onList, &FileDrop::projectDropped, this, &MainWindow::openDroppedProject);
}

void MainWindow::openDroppedProject(const QString &fileName)
{
    if (!settleUnsavedWork())
        return;
    m_ws->openAndRecord(fileName);
    updateCaption();
}

void MainWindow::connectWorkspace()
{
    connect(m_ws, &TouchWorkspace::pageShown, this, &MainWindow::showPage);
    connect(m_ws, &TouchWorkspace::sceneCreated, this, &MainWindow::connectScene);
    connect(m_ws, &TouchWorkspace::tableChanged, this, &MainWindow::writeTable);
    connect(m_ws, &TouchWorkspace::statusChanged, lbl_status, &QLabel::setText);
    connect(m_ws, &TouchWorkspace::newProjectRequested, this, &MainWindow::newPro);
    connect(m_ws, &TouchWorkspace::recordOpened, this, &MainWindow::saveOpenRecord);
    connect(m_ws, &TouchWorkspace::statusChanged, this, &MainWindow::updateCaption);
    connect(m_ws, &TouchWorkspace::tableChanged, this, &MainWindow::updateCaption);
    connect(m_changes, &UnsavedChanges::modifiedChanged, this, &MainWindow::updateCaption);
    connect(undoGroup(), &QUndoGroup::indexChanged, this, &MainWindow::itemSelected);
    connect(m_ws, &TouchWorkspace::notice, this,
        [this](const QString &text) { statusBar()->showMessage(text, noticeTime); });
}

void MainWindow::connectScene(PageScene *scene)
{
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::itemSelected);
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::updateActions);
    // The panel shows the new place or size before the command is recorded.
    connect(scene, &DrawScene::itemMoved, this,
        [this](QGraphicsItem *item) { itemShow(item ? item : editedArea()); });
    connect(scene, &DrawScene::itemResize, this, [this](QGraphicsItem *item) { itemShow(item); });
    connect(scene, &DrawScene::itemSettled, this, &MainWindow::itemShow);
    recordSceneChanges(scene, scene->undoStack(), RecordedChanges::Shapes);
    connect(scene, &DrawScene::positionChange, this, &MainWindow::positionChanged);
}

void MainWindow::showPage(int, PageScene *scene)
{
    if (scene == m_scene)
        return;
    // The chosen tool stays chosen from one page to the next.
    if (m_scene)
        m_tool = m_scene->mode();
    m_scene = scene;
    m_editing->setScene(scene, scene ? scene->undoStack() : nullptr);
    graphicsView->setScene(scene);
    if (scene) {
        scene->setMode(m_tool);
        showWholePage();
    }
    itemSelected();
    // The drawing tools work as soon as a page shows, not at the next timer tick.
    updateActions();
}

void MainWindow::newPro()
{
    if (!settleUnsavedWork())
        return;
    // The project open stays open until the new one is made.
    DlgNewPro dialog(this);
    connect(&dialog, &DlgNewPro::sendData, m_ws,
        [this](const QString &, const QString &, const QString &path) { m_ws->createPro(path); });
    dialog.exec();
}

void MainWindow::open()
{
    if (!settleUnsavedWork())
        return;
    // Closing the project clears the history; a cancelled dialog keeps both.
    m_ws->open();
}

void MainWindow::save()
{
    m_ws->save();
}

void MainWindow::getHmiConfig()
{
    m_ws->getHmiConfig();
}

void MainWindow::switchLanguage()
{
    setLanguage(!chinese);
}

void MainWindow::setLanguage(bool toChinese)
{
    chinese = toChinese;
    actionLanguage->setIcon(
        QIcon(chinese ? QStringLiteral("://icons/cn.png") : QStringLiteral("://icons/en.png")));
    // Installed last, the catalogue is asked first: messages, dialogs and the page flow drawn
    // later speak the language chosen too, whatever the start-up installed.
    QCoreApplication::removeTranslator(m_language);
    if (loadSwitchCatalogue(
            m_language, chinese ? QStringLiteral("cn.qm") : QStringLiteral("en.qm")))
        QCoreApplication::installTranslator(m_language);
    setToolkitChinese(chinese);
    retranslateUi();
}

void MainWindow::openRecord()
{
    DlgProRecord dialog(this);
    connect(&dialog, &DlgProRecord::openProject, this, &MainWindow::openProjectFile);
    dialog.exec();
}

void MainWindow::openProjectFile(const QString &fileName)
{
    if (!settleUnsavedWork())
        return;
    // Recorded as the open command records it, so that the recent projects are all there.
    m_ws->openAndRecord(fileName);
    updateCaption();
}

void MainWindow::loadControls()
{
    m_ws->loadControls();
}

void MainWindow::previewFromCurrent()
{
    qCDebug(touchLog).noquote() << "from current";
    const QTableWidgetItem *item = tableWidget->item(tableWidget->currentRow(), 0);
    const int page
        = item ? item->text().toInt() : (m_ws->pages.empty() ? 0 : m_ws->pages.begin()->first);
    runPreview(this, m_ws->pages, page);
}

void MainWindow::previewFromHead()
{
    qCDebug(touchLog).noquote() << "from head";
    runPreview(this, m_ws->pages, 0);
}

void MainWindow::saveOpenRecord(const QString &path)
{
    touchtool::saveOpenRecord(this, path);
    recordRecentProject(path);
}

void MainWindow::showWholePage()
{
    if (!m_scene)
        return;
    fitPageInView(graphicsView);
    // A small page is not blown up: it shows at its own size, sharp.
    if (graphicsView->transform().m11() > 1)
        graphicsView->resetTransform();
    m_wholePage = graphicsView->transform();
}

void MainWindow::addShape()
{
    m_tool = sender() == actionRect ? rectangle : selection;
    if (m_scene)
        m_scene->setMode(m_tool);
}

void MainWindow::alignSelection()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!m_scene || !action)
        return;
    // Aligning is not in the undo history; the project still changes when an area moves.
    const auto geometry = [this] {
        QList<QRectF> rects;
        for (const QGraphicsItem *item : m_scene->selectedItems())
            rects.append(item->sceneBoundingRect());
        return rects;
    };
    const QList<QRectF> before = geometry();
    m_scene->align(alignModeOf(action));
    if (geometry() != before)
        m_ws->setModified(true);
}

void MainWindow::on_btnHide_toggled(bool checked)
{
    widgetPages->setVisible(!checked);
}

void MainWindow::on_btnAddPic_clicked()
{
    m_ws->chooseAndAddPictures();
}

void MainWindow::on_btnDelPic_clicked()
{
    QList<int> numbers;
    for (const QTableWidgetSelectionRange &range : tableWidget->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            numbers.append(tableWidget->item(row, 0)->text().toInt());
    }
    m_ws->removePages(numbers);
}

void MainWindow::showPicSelect(int who)
{
    auto *form = new FrmPicSelect(m_ws->pages, who, this);
    form->setWindowFlags(Qt::Window);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    connect(form, &FrmPicSelect::sendData, this, &MainWindow::selectedPic);
    form->show();
}

void MainWindow::on_btn_pixNum_clicked()
{
    showPicSelect(1);
}

void MainWindow::on_btn_cartoon_clicked()
{
    showPicSelect(2);
}

void MainWindow::addScene(QTableWidgetItem *item)
{
    if (!item)
        return;
    if (const QTableWidgetItem *number = tableWidget->item(item->row(), 0))
        m_ws->addScene(number->text().toInt());
}

void MainWindow::imgSelectChange()
{
    addScene(tableWidget->item(tableWidget->currentRow(), 0));
}

void MainWindow::writeTable()
{
    const QSignalBlocker blocker(tableWidget);
    tableWidget->clearContents();
    tableWidget->setRowCount(int(m_ws->pages.size()));
    int row = 0;
    for (const auto &[number, page] : m_ws->pages) {
        tableWidget->setItem(row, 0, new QTableWidgetItem(QString::number(page->number)));
        tableWidget->setItem(row, 1, new QTableWidgetItem(page->file.fileName()));
        ++row;
    }
}

void MainWindow::openPage(int number)
{
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *item = tableWidget->item(row, 0);
        if (item && item->text().toInt() == number) {
            tableWidget->selectRow(row);
            tableWidget->scrollToItem(item);
            break;
        }
    }
    // The row may be selected already; the page shows all the same.
    m_ws->addScene(number);
}

GraphicsRectItem *MainWindow::editedArea() const
{
    if (!m_scene)
        return nullptr;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty() || !isTouchArea(selected.constFirst()))
        return nullptr;
    return static_cast<GraphicsRectItem *>(selected.constFirst());
}

void MainWindow::changeItem(const QString &text)
{
    GraphicsRectItem *area = editedArea();
    if (!area) {
        qCDebug(touchLog).noquote() << "no select item";
        return;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    qCDebug(touchLog).noquote() << "input text" << text << " ,input hex com:" << value;
    if (!ok)
        return;
    const QObject *field = sender();
    const QPointF pos = area->pos();
    const QSizeF size(area->width(), area->height());
    if (field == txt_x)
        area->setPos(value, area->pos().y());
    else if (field == txt_y)
        area->setPos(area->pos().x(), value);
    else if (field == txt_w)
        area->setWidth(value);
    else if (field == txt_h)
        area->setHeight(value);
    area->update();
    if (area->pos() != pos || QSizeF(area->width(), area->height()) != size)
        m_ws->setModified(true);
}

void MainWindow::changeItem16(const QString &text)
{
    GraphicsRectItem *area = editedArea();
    if (!area) {
        qCDebug(touchLog).noquote() << "no select item";
        return;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    TouchFields *fields = touchFields(area);
    if (ok && fields->command != value) {
        fields->command = value;
        m_ws->setModified(true);
    }
}

void MainWindow::spSetVal(int value)
{
    GraphicsRectItem *area = editedArea();
    if (!area) {
        qCDebug(touchLog).noquote() << "no select item";
        return;
    }
    TouchFields *fields = touchFields(area);
    int *target = sender() == sp_pixNum ? &fields->picNum
        : sender() == sp_cartoon        ? &fields->pressedPage
                                        : nullptr;
    // Filling the panel for another area sets the boxes to that area's own values.
    if (target && *target != value) {
        *target = value;
        m_ws->setModified(true);
    }
}

void MainWindow::selectedPic(int who, int key)
{
    qCDebug(touchLog).noquote() << "who=" << who << "key=" << key;
    if (who == 1)
        sp_pixNum->setValue(key);
    else if (who == 2)
        sp_cartoon->setValue(key);
}

void MainWindow::itemSelected()
{
    const QList<QGraphicsItem *> selected
        = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem *>();
    if (selected.size() == 1 && isTouchArea(selected.constFirst())) {
        const TouchFields *area = touchFields(selected.constFirst());
        // The spin boxes clamp; a value outside their range goes back to the area.
        const int picNum = area->picNum;
        const int pressedPage = area->pressedPage;
        sp_pixNum->setValue(picNum);
        sp_cartoon->setValue(pressedPage);
        itemShow(selected.constFirst());
        return;
    }
    for (QLineEdit *field : { txt_x, txt_y, txt_w, txt_h })
        field->setText(QStringLiteral("0"));
    {
        // Nothing is selected: there is no area for the spin boxes to write to.
        const QSignalBlocker pix(sp_pixNum);
        const QSignalBlocker cartoon(sp_cartoon);
        sp_pixNum->setValue(-1);
        sp_cartoon->setValue(-1);
    }
    txt_com->setText(commandText(-1));
}

void MainWindow::itemShow(QGraphicsItem *item)
{
    if (!isTouchArea(item))
        return;
    const auto *area = static_cast<const GraphicsRectItem *>(item);
    txt_x->setText(QString::number(int(area->scenePos().x())));
    txt_y->setText(QString::number(int(area->scenePos().y())));
    txt_w->setText(QString::number(int(area->width())));
    txt_h->setText(QString::number(int(area->height())));
    txt_com->setText(commandText(touchFields(item)->command));
}

void MainWindow::positionChanged(int x, int y)
{
    lbl_x->setText(QString::number(x));
    lbl_y->setText(QString::number(y));
}

void MainWindow::updateActions()
{
    const bool shown = m_scene != nullptr;
    const int selected = shown ? m_scene->selectedItems().size() : 0;
    for (QAction *action :
        { actionZoomIn, actionZoomOut, actionFitPage, actionSelectAll, actionSelect, actionRect })
        action->setEnabled(shown);
    actionUndo->setEnabled(undoGroup()->canUndo());
    actionRedo->setEnabled(undoGroup()->canRedo());
    for (QAction *action : alignActions) {
        const AlignMode mode = alignModeOf(action);
        const bool spacing = mode == SpaceHorizontally || mode == SpaceVertically;
        action->setEnabled(spacing ? selected > 2 : selected > 1);
    }
    for (QAction *action : { actionCopy, actionCut, actionDelete })
        action->setEnabled(selected >= 1);
}

} // namespace touchtool
