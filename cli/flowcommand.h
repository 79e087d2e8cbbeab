#pragma once

#include <QString>
#include <QStringList>

// lumo flow: the graph of the pages of a touch project or touch configuration file.
int runFlow(const QString &command, const QStringList &arguments);
