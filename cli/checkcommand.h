#pragma once

#include <QString>
#include <QStringList>

// lumo check: what breaks the screen, found across projects and files before the module
// shows it.
int runCheck(const QString &command, const QStringList &arguments);
