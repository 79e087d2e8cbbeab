/*
 * Opens per-user INI settings named after the running application.
 */
#include "usersettings.h"

#include <QCoreApplication>

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumo"),
        QCoreApplication::applicationName());
}
