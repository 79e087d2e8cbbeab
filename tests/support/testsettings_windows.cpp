#include <QCoreApplication>
#include <QDir>
#include <QSettings>

// On Windows the user's settings live in the profile's AppData, which every test of a run
// shares; each test keeps its own under its HOME instead, as XDG_CONFIG_HOME gives it on
// Linux, so that no test sees what another remembered.
static void keepSettingsInTestHome()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
            QDir::fromNativeSeparators(home) + QStringLiteral("/.config"));
}
Q_COREAPP_STARTUP_FUNCTION(keepSettingsInTestHome)
