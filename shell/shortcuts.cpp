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

// The platform's keys, plus those a user expects where the platform has none or binds a
// key that most keyboards only reach with Shift.
QList<QKeySequence> expectedKeys(QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (key == QKeySequence::SaveAs && keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QKeySequence equals(Qt::CTRL | Qt::Key_Equal);
    if (key == QKeySequence::ZoomIn && !keys.contains(equals))
        keys.append(equals);
    return keys;
}

} // namespace

void setActionShortcut(QAction *action, QKeySequence::StandardKey key)
{
    action->setShortcuts(expectedKeys(key));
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
