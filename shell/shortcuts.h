#pragma once

#include <QKeySequence>

class QAction;
class QObject;

// Gives `action` the platform's keys for `key`, and names them in its tooltip. Save As gets
// Ctrl+Shift+S where the platform binds nothing, and Zoom In also Ctrl+= beside Ctrl++.
void setActionShortcut(QAction *action, QKeySequence::StandardKey key);
// Gives `action` these keys, and names them in its tooltip.
void setActionShortcut(QAction *action, const QKeySequence &keys);
// Tooltips of the actions under `owner` that have keys read "<name> (<keys>)"; call again
// once the texts have changed language.
void refreshShortcutTooltips(const QObject *owner);
