// The touch tool's keys, and the tooltips that name each command with its keys.
#include "mainwindow.h"

#include <QAction>
#include <QPushButton>

#include "shortcuts.h"

namespace touchtool {

namespace {

QString withKeys(const QString &name, const QAction *action)
{
    const QKeySequence keys = action->shortcut();
    return keys.isEmpty()
        ? name
        : QStringLiteral("%1 (%2)").arg(name, keys.toString(QKeySequence::NativeText));
}

} // namespace

void MainWindow::setupKeys()
{
    const QList<QPair<QAction *, QKeySequence::StandardKey>> standard = {
        { actionNew, QKeySequence::New },
        { actionOpen, QKeySequence::Open },
        { actionSave, QKeySequence::Save },
    };
    for (const auto &key : standard)
        setActionShortcut(key.first, key.second);
    setActionShortcut(actionGenerate, QKeySequence(Qt::CTRL | Qt::Key_G));
    setActionShortcut(actionCurrent, QKeySequence(Qt::Key_F5));
    setActionShortcut(actionHead, QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // Actions only in a menu still answer their keys in the whole window.
    addActions({ actionSelectAll, actionFitPage });
}

void MainWindow::applyToolTips()
{
    refreshShortcutTooltips(this);
    // Commands shown as icons alone say what they do.
    actionGenerate->setToolTip(withKeys(tr("generate HmiConfig.bin"), actionGenerate));
    actionRecord->setToolTip(tr("recently opened projects"));
    actionLoad->setToolTip(tr("load the areas of HmiConfig.bin into the project"));
    actionCurrent->setToolTip(withKeys(tr("preview from the current page"), actionCurrent));
    actionHead->setToolTip(withKeys(tr("preview from page 0"), actionHead));
    actionLanguage->setToolTip(tr("switch the language between English and Chinese"));
    btnAddPic->setToolTip(tr("add pictures as pages"));
    btnDelPic->setToolTip(tr("remove the selected pages"));
    btnHide->setToolTip(tr("hide or show the page list"));
}

} // namespace touchtool
