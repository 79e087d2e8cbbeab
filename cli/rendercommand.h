#pragma once

#include <QString>
#include <QStringList>

// lumo render: what an icon-font file or a touch configuration file puts on the screen.
int runRender(const QString &command, const QStringList &arguments);
