/*
 * Each dialog goes through the current Prompt and starts in dialogStartFolder(); the save dialog
 * starts at the proposed name instead. What the user chose goes to rememberDialogFolder before it
 * is returned.
 */
#include "folderdialogs.h"

#include "dialogfolder.h"
#include "prompt.h"

namespace {

// The choice is recorded even when it is empty, and is handed back unchanged so that a dialog call
// can be wrapped.
QString remembered(const QString &chosen)
{
    rememberDialogFolder(chosen);
    return chosen;
}

} // namespace

QString askForFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return remembered(
        Prompt::current().getOpenFileName(parent, caption, dialogStartFolder(), filter));
}

QStringList askForFiles(QWidget *parent, const QString &caption, const QString &filter)
{
    const QStringList files
        = Prompt::current().getOpenFileNames(parent, caption, dialogStartFolder(), filter);
    // Only the first chosen file is remembered; value(0) gives an empty string when nothing was
    // chosen.
    rememberDialogFolder(files.value(0));
    return files;
}

QString askForFolder(QWidget *parent, const QString &caption)
{
    return remembered(
        Prompt::current().getNewOrExistingDirectory(parent, caption, dialogStartFolder()));
}

QString askForSaveName(
    QWidget *parent, const QString &caption, const QString &proposed, const QString &filter)
{
    return remembered(Prompt::current().getSaveFileName(parent, caption, proposed, filter));
}
