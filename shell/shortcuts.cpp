/*
 * Sets action keys, adding common extras to the platform's standard ones. Each action's tooltip
 * names its keys and is rebuilt from the current text whenever keys are set or refreshed.
 */
#include "shortcuts.h"

#include <QAction>
#include <QObject>

namespace {

void refreshTooltip(QAction *action)
{
    // An action without keys keeps its tooltip as it is.
    if (action->shortcut().isEmpty())
        return;
    QString name = action->text();
    name.remove(QLatin1Char('&'));
    // Mnemonic marks and a trailing ellipsis are dropped: "&Open..." bound to Ctrl+O reads like
    // "Open (Ctrl+O)".
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    action->setToolTip(name.isEmpty() ? keys : QStringLiteral("%1 (%2)").arg(name, keys));
}

} // namespace

QList<QKeySequence> commandKeys(
    QKeySequence::StandardKey key, const QList<QKeySequence> &platformKeys)
{
    QList<QKeySequence> keys = platformKeys;
    // Save As gains its key only where the platform binds nothing; the other extras are appended
    // after the platform's keys when absent, so the platform's first key stays first.
    if (key == QKeySequence::SaveAs && keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QKeySequence equals(Qt::CTRL | Qt::Key_Equal);
    if (key == QKeySequence::ZoomIn && !keys.contains(equals))
        keys.append(equals);
    // The guide names Ctrl+Y for redo; Ctrl+Shift+Z is what other desktops use.
    if (key == QKeySequence::Redo) {
        for (const QKeySequence &redo : { QKeySequence(Qt::CTRL | Qt::Key_Y),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }) {
            if (!keys.contains(redo))
                keys.append(redo);
        }
    }
    return keys;
}

void setActionShortcut(QAction *action, QKeySequence::StandardKey key)
{
    action->setShortcuts(commandKeys(key, QKeySequence::keyBindings(key)));
    refreshTooltip(action);
}

void setActionShortcut(QAction *action, const QKeySequence &keys)
{
    action->setShortcut(keys);
    refreshTooltip(action);
}

void refreshShortcutTooltips(const QObject *owner)
{
    for (QAction *action : owner->findChildren<QAction *>())
        refreshTooltip(action);
}
