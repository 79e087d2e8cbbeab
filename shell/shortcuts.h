#pragma once

#include <QKeySequence>

class QAction;
class QObject;

// The keys of the command `key` where the platform binds `platformKeys` to it: those, the
// platform's first one first, plus the ones a user expects where the platform has none or
// a key that most keyboards only reach with Shift. Save As gets Ctrl+Shift+S where the
// platform binds nothing, Zoom In also Ctrl+= beside Ctrl++, and Redo both Ctrl+Y and
// Ctrl+Shift+Z.
QList<QKeySequence> commandKeys(
    QKeySequence::StandardKey key, const QList<QKeySequence> &platformKeys);
// Gives `action` the keys of `key` on this platform, and names them in its tooltip.
void setActionShortcut(QAction *action, QKeySequence::StandardKey key);
// Gives `action` these keys, and names them in its tooltip.
void setActionShortcut(QAction *action, const QKeySequence &keys);
// Tooltips of the actions under `owner` that have keys read "<name> (<keys>)"; call again
// once the texts have changed language.
void refreshShortcutTooltips(const QObject *owner);
