/*
 * Stores the last chosen folder under one settings key and reads it back, falling back to the home
 * folder.
 */
#include "dialogfolder.h"

#include <QDir>
#include <QFileInfo>

#include "usersettings.h"

namespace {
const QString kKey = QStringLiteral("dialogs/lastFolder");
}

QString dialogStartFolder()
{
    const QString folder = userSettings().value(kKey).toString();
    // A folder since removed or unmounted would open the dialog somewhere arbitrary.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberDialogFolder(const QString &chosen)
{
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // A chosen file counts by its parent folder; cleanPath removes ".", ".." and doubled
    // separators before the folder is stored.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    userSettings().setValue(kKey, QDir::cleanPath(folder));
}
