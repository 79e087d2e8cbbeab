/*
 * Removes a run's temporary files on SIGTERM or SIGINT on POSIX systems. The paths are encoded
 * into globals ahead of time by the constructors, add and keep, so the handler only walks them,
 * unlinks each file, removes the folder, and then re-raises the signal with its default action.
 * SignalsHeld blocks both signals while those globals change, so the handler never sees a
 * half-updated list. The constructors save the previous actions, and the destructor puts them
 * back.
 */
#include "signalcleanup.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include <QFile>

namespace {

// Laid out before the handlers are installed: a handler may not allocate.
std::vector<std::string> removedFiles;
std::string removedFolder;

// Filled by installHandlers; a second live RemovedOnSignal would overwrite them.
struct sigaction previousTerm;
struct sigaction previousInt;

// The outermost hold keeps the signal mask it found.
int holds = 0;
sigset_t maskBeforeHold;

extern "C" void removeAndEnd(int signal)
{
    // Files go first, because rmdir only removes an empty folder.
    for (const std::string &file : removedFiles)
        ::unlink(file.c_str());
    if (!removedFolder.empty())
        ::rmdir(removedFolder.c_str());
    // The signal being handled stays blocked until the handler returns, so the raised signal is
    // delivered afterwards with the default action and ends the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installHandlers()
{
    struct sigaction action = {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    // Both signals are masked while the handler runs, so a SIGINT during SIGTERM cleanup cannot
    // start a second pass over the list.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const QString &folder, const QStringList &fileNames)
{
    const QByteArray folderName = QFile::encodeName(folder);
    removedFolder = folderName.toStdString();
    removedFiles.clear();
    for (const QString &name : fileNames)
        removedFiles.push_back((folderName + '/' + QFile::encodeName(name)).toStdString());
    installHandlers();
}

RemovedOnSignal::RemovedOnSignal(const QStringList &files)
{
    removedFolder.clear();
    removedFiles.clear();
    for (const QString &file : files)
        removedFiles.push_back(QFile::encodeName(file).toStdString());
    installHandlers();
}

void RemovedOnSignal::add(const QString &file)
{
    removedFiles.push_back(QFile::encodeName(file).toStdString());
}

void RemovedOnSignal::keep(const QString &file)
{
    const std::string kept = QFile::encodeName(file).toStdString();
    removedFiles.erase(
        std::remove(removedFiles.begin(), removedFiles.end(), kept), removedFiles.end());
}

SignalsHeld::SignalsHeld()
{
    // Only the outermost hold blocks the signals; inner holds just count.
    if (holds++ > 0)
        return;
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGINT);
    sigprocmask(SIG_BLOCK, &held, &maskBeforeHold);
}

SignalsHeld::~SignalsHeld()
{
    // Restoring the saved mask delivers any signal that arrived during the hold, and it then finds
    // the updated lists.
    if (--holds == 0)
        sigprocmask(SIG_SETMASK, &maskBeforeHold, nullptr);
}

RemovedOnSignal::~RemovedOnSignal()
{
    // This restores the earlier actions; no file is removed on a normal end.
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
}
