#include "shortcuts.h"

#include <QAction>
#include <QObject>

namespace {

void refreshTooltip(QAction *action)
{
    if (action->shortcut().isEmpty())
        return;
    QString name = action->text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    action->setToolTip(name.isEmpty() ? keys : QStringLiteral("%1 (%2)").arg(name, keys));
}

} // namespace

void setActionShortcut(QAction *action, QKeySequence::StandardKey key)
{
    action->setShortcuts(key);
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
