// The icon-font tool's window and its files: unsaved work, recent projects, files dropped
// from a file manager and icon-font files read back.
#include "mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "drawview.h"
#include "filebytes.h"
#include "filedrop.h"
#include "folderdialogs.h"
#include "frmzafsheet.h"
#include "prompt.h"
#include "unsavedchanges.h"
#include "zafreader.h"
#include "zafsheet.h"
#include "zafworkspace.h"

namespace zaftool {

bool MainWindow::isModified() const
{
    return m_changes->isModified();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The logo, the title and the buttons take the rest.
    labelProject->setMaximumWidth(width() * 2 / 5);
    updateProjectTitle();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!settleUnsavedWork()) {
        event->ignore();
        return;
    }
    m_ws->dropUnsavedPictures();
    event->accept();
}

bool MainWindow::settleUnsavedWork()
{
    const QString name = m_ws->projectFile.isEmpty() ? m_ws->projectPath
                                                     : QDir::toNativeSeparators(m_ws->projectFile);
    return m_changes->settle(this, tr("提示"), tr("工程 %1 有未保存的修改，是否保存？").arg(name),
        [this]() { return m_ws->save(); });
}

void MainWindow::setupFileHandling()
{
    const QString project = QStringLiteral(".prozaf");
    auto *onWindow = new FileDrop(this, project, FileDrop::ProjectsOnly, this);
    auto *onView
        = new FileDrop(graphicsView->viewport(), project, FileDrop::ProjectsAndPictures, this);
    auto *onTable
        = new FileDrop(tableWidget->viewport(), project, FileDrop::ProjectsAndPictures, this);
    // Queued: the questions a drop may ask must not run inside the drop itself.
    for (FileDrop *drop : { onWindow, onView, onTable })
        connect(drop, &FileDrop::projectDropped, this, &MainWindow::openProjectFile,
            Qt::QueuedConnection);
    for (FileDrop *drop : { onView, onTable })
        connect(drop, &FileDrop::picturesDropped, m_ws, &ZafWorkspace::addDroppedPictures,
            Qt::QueuedConnection);

    connect(menuRecent, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    fillRecentMenu();
}

void MainWindow::fillRecentMenu()
{
    menuRecent->clear();
    const QStringList files = m_recent.files();
    for (const QString &file : files) {
        QAction *entry = menuRecent->addAction(QDir::toNativeSeparators(file));
        connect(entry, &QAction::triggered, this, [this, file]() { openRecentProject(file); });
    }
    actionRecent->setEnabled(!files.isEmpty());
}

void MainWindow::openRecentProject(const QString &file)
{
    if (!QFileInfo(file).isFile()) {
        m_recent.forget(file);
        fillRecentMenu();
        Prompt::current().warning(this, tr("警告"),
            tr("工程文件 %1 已不存在，已从最近的工程中删除。").arg(QDir::toNativeSeparators(file)));
        return;
    }
    openProjectFile(file);
}

void MainWindow::openProjectFile(const QString &file)
{
    if (settleUnsavedWork())
        m_ws->loadFile(file);
}

void MainWindow::recordProject()
{
    if (m_ws->projectFile.isEmpty() || !QFileInfo(m_ws->projectFile).isFile())
        return;
    m_recent.record(QFileInfo(m_ws->projectFile).absoluteFilePath());
    fillRecentMenu();
}

void MainWindow::updateProjectTitle()
{
    const QString marker = m_changes->isModified() ? QStringLiteral("*") : QString();
    // A long path is shortened in its middle, so that it never pushes the window's own
    // buttons out of the title bar; the whole path is its tooltip.
    const QString shown = m_projectLabel + marker;
    labelProject->setText(labelProject->fontMetrics().elidedText(
        shown, Qt::ElideMiddle, labelProject->maximumWidth()));
    labelProject->setToolTip(labelProject->text() == shown ? QString() : shown.trimmed());
    const QString title = tr("Lumo图标字库工具-v1.11");
    if (m_ws->projectFile.isEmpty())
        setWindowTitle(title);
    else
        setWindowTitle(QStringLiteral("%1%2 - %3")
                           .arg(QFileInfo(m_ws->projectFile).fileName(), marker, title));
}

void MainWindow::rememberFontNumbers(const QString &file)
{
    QVector<int> numbers;
    for (const auto &entry : m_ws->fontImages)
        numbers.append(entry.first);
    m_writtenNumbers.insert(QFileInfo(file).canonicalFilePath(), numbers);
}

int MainWindow::fontNumber(const QString &file, int position) const
{
    const QVector<int> numbers = m_writtenNumbers.value(QFileInfo(file).canonicalFilePath());
    return position < numbers.size() ? numbers.at(position) : position + 1;
}

void MainWindow::viewZafFile()
{
    const QString file = askForFile(this, tr("查看ZAF文件"), QStringLiteral("*.ZAF"));
    if (!file.isEmpty())
        showZafFile(file);
}

void MainWindow::showZafFile(const QString &file)
{
    const QString shownName = QDir::toNativeSeparators(file);
    QByteArray bytes;
    QString error;
    if (!readWholeFile(file, &bytes, &error)) {
        Prompt::current().warning(
            this, tr("警告"), tr("无法读取文件 %1:\n%2.").arg(shownName, error));
        return;
    }
    // Read from the file alone, as the module reads it, and drawn as lumo render draws it,
    // with the fonts named as the table names them.
    const auto number = [this, file](int position) { return fontNumber(file, position); };
    const ZafFile zaf = readZaf(bytes);
    const ZafSheet sheet
        = zaf.ok() ? drawZafSheet(zaf.fonts, -1, FrmZafSheet::headings(number)) : ZafSheet();
    ZafReadRefusal refusal = zaf.ok() ? sheet.refusal : zaf.refusal;
    if (refusal.problem != ZafReadProblem::None) {
        if (refusal.font >= 0)
            refusal.font = number(refusal.font);
        Prompt::current().warning(this, tr("警告"),
            tr("无法回读ZAF文件 %1：\n%2").arg(shownName, zafReadRefusalText(refusal)));
        return;
    }
    if (!m_zafSheet)
        m_zafSheet = new FrmZafSheet(this);
    m_zafSheet->setSheet(file, sheet, zaf.fonts.size());
    // A window shown for the first time comes up in front; one already open may lie behind.
    if (m_zafSheet->isVisible()) {
        m_zafSheet->raise();
        m_zafSheet->activateWindow();
    }
    m_zafSheet->show();
}

} // namespace zaftool
