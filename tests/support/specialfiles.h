#pragma once

#include <QString>
#include <QTest>

// Files other than plain ones, for tests of what the programs refuse to read or replace.
// Making one is done, impossible on this system (the test row is skipped with the reason),
// or failed (the test fails with the reason).
struct SpecialFile
{
    enum Result { Made, NotHere, Failed };
    Result result = Failed;
    QString reason;
};

// A FIFO nobody writes to: reading it waits for ever.
SpecialFile makeFifo(const QString &path);
// Another name of the same file.
SpecialFile makeHardLink(const QString &target, const QString &link);
// A symbolic link holding `target` as given (relative to the link's folder unless absolute).
SpecialFile makeSymbolicLink(const QString &target, const QString &link);

// A device whose reading never ends, by the name users give it; empty where none has a file
// name, with the reason in noEndlessDevice.
QString endlessDevice();
extern const char noEndlessDevice[];

// Makes a special file for the current test row, or skips the row where the system has no
// such file.
#define MAKE_SPECIAL_FILE(making)                                                                  \
    do {                                                                                           \
        const SpecialFile special = (making);                                                      \
        if (special.result == SpecialFile::NotHere)                                                \
            QSKIP(qPrintable(special.reason));                                                     \
        QVERIFY2(special.result == SpecialFile::Made, qPrintable(special.reason));                 \
    } while (false)

// Skips the current test row where the system has no endless device.
#define NEED_ENDLESS_DEVICE()                                                                      \
    do {                                                                                           \
        if (endlessDevice().isEmpty())                                                             \
            QSKIP(noEndlessDevice);                                                                \
    } while (false)
