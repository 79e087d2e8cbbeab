#pragma once

#include <QString>
#include <QStringList>

// While it lives, an interruption (SIGTERM and SIGINT; on Windows Ctrl+C, Ctrl+Break and
// closing the console) first removes the named files of a temporary folder and the folder
// itself, as QTemporaryDir would have on a normal end, and then ends the program as the
// interruption would have: a stopped conversion leaves no picture-sized files behind.
// One at a time.
class RemovedOnSignal
{
public:
    RemovedOnSignal(const QString &folder, const QStringList &fileNames);
    // Files by their full paths, in any folders; no folder is removed.
    explicit RemovedOnSignal(const QStringList &files);
    ~RemovedOnSignal();
    // `file` is removed too: the run made it. Call it while the signals are held, together
    // with the step that made it.
    void add(const QString &file);
    // `file` is no longer removed: it became part of what the run leaves. Call it while
    // the signals are held (SignalsHeld), together with the step that made it so.
    void keep(const QString &file);
    RemovedOnSignal(const RemovedOnSignal &) = delete;
    RemovedOnSignal &operator=(const RemovedOnSignal &) = delete;
};

// While it lives, interruptions wait: a step and the bookkeeping of what it made happen
// together, or not at all. On the main thread only; holds nest.
class SignalsHeld
{
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld &) = delete;
    SignalsHeld &operator=(const SignalsHeld &) = delete;
};
