#pragma once

#include <QString>
#include <QVector>

#include "picmsg.h"
#include "touchrecord.h"

// Reads the whole of `file` into `bytes`; one that cannot be read is refused with its
// message on standard error. Returns -1 when the file was read, otherwise the exit status to
// end with. So are the results of the readers below.
int readInputFile(const QString &command, const QString &file, QByteArray *bytes);

// The records of the touch configuration file `file` holding `bytes`. A file that is damaged
// (named with the offset of its first inconsistency, as lumo dump names it) or that is no
// touch configuration file is refused with its message on standard error.
int readTouchFile(const QString &command, const QString &file, const QByteArray &bytes,
    QVector<TouchRecord> *records);

// The pages of a project read by lumo, which go with it.
class LoadedPages
{
public:
    LoadedPages() = default;
    ~LoadedPages();
    LoadedPages(const LoadedPages &) = delete;
    LoadedPages &operator=(const LoadedPages &) = delete;
    PageMap pages;
};

// Reads the touch project `project` holding `bytes` into `pages` with the checks of lumo
// hmi: a project that the touch tool would read only in part or
// with values it made up, that has no pages or whose page numbers the touch configuration
// file cannot hold is refused with its message on standard error. Returns -1 when the
// project was read (`pages` may hold the pages read before a problem). Needs a
// QApplication.
int loadTouchProject(
    const QString &command, const QString &project, const QByteArray &bytes, LoadedPages *pages);

// Whether `file` is named or written as a touch project file rather than a touch
// configuration file: an .hmi name, or XML.
bool isTouchProjectFile(const QString &file, const QByteArray &bytes);
