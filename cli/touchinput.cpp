/*
 * Provides the input steps shared by commands that read touch configuration files and touch
 * projects. Each step prints its own message and returns -1 to go on, or an exit status.
 * readInputFile supplies the bytes, and readTouchFile checks their shape before decoding records.
 * loadTouchProject checks the XML document, reads each page into a PageScene, and refuses a
 * project with no pages or with page numbers the configuration file cannot hold.
 */
#include "touchinput.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "commandline.h"
#include "damagereport.h"
#include "filebytes.h"
#include "pagescene.h"
#include "touchareas.h"
#include "touchdump.h"
#include "touchpages.h"
#include "touchproject.h"
#include "touchprojectcheck.h"

namespace {

// Why `bytes` are no touch configuration file, in the words of lumo dump.
QString touchFileProblem(const QString &file, const QByteArray &bytes)
{
    // The dump's line callback is ignored; only its verdict and error position are used.
    const TouchDump dump = dumpTouchFile(bytes, [](const QString &) {});
    if (!dump.sound())
        return QStringLiteral("'%1' is not a sound touch configuration file: error at offset %2: "
                              "%3")
            .arg(file, QString::number(dump.errorOffset), dump.error);
    // This is reached when the dump finds the layout sound but looksLikeTouchFile still refuses
    // it.
    return QStringLiteral("'%1' is not a touch configuration file: an area spans more than "
                          "32768 pixels")
        .arg(file);
}

int refuseProject(const QString &command, const QString &project, const QString &text)
{
    printError(command, QStringLiteral("project file '%1' %2").arg(project, text));
    return ExitRefused;
}

} // namespace

bool isTouchProjectFile(const QString &file, const QByteArray &bytes)
{
    // A project is recognised by an .hmi suffix in any case, by bytes starting with '<' once
    // whitespace is trimmed, or by the three given bytes followed by '<', which trimming would not
    // remove.
    return QFileInfo(file).suffix().compare(QLatin1String("hmi"), Qt::CaseInsensitive) == 0
        || bytes.trimmed().startsWith('<') || bytes.startsWith("\xEF\xBB\xBF<");
}

int readInputFile(const QString &command, const QString &file, QByteArray *bytes)
{
    QString error;
    if (!readWholeFile(file, bytes, &error)) {
        printError(command, QStringLiteral("cannot read '%1': %2").arg(file, error));
        return ExitRefused;
    }
    return -1;
}

int readTouchFile(const QString &command, const QString &file, const QByteArray &bytes,
    QVector<TouchRecord> *records)
{
    if (!looksLikeTouchFile(bytes)) {
        printError(command, touchFileProblem(file, bytes));
        return ExitRefused;
    }
    *records = decodeTouchFile(bytes);
    return -1;
}

LoadedPages::~LoadedPages()
{
    // Qt deletes a scene whose index was never built in quadratic time; the pages go with
    // their scenes after this.
    QCoreApplication::processEvents();
}

int loadTouchProject(
    const QString &command, const QString &project, const QByteArray &bytes, LoadedPages *loaded)
{
    PageMap *pages = &loaded->pages;
    // The document is checked before any page is read, and any problem is printed in the
    // damage-report form.
    const ReadProblems problems = checkTouchDocument(bytes);
    if (!problems.isEmpty()) {
        printDamage(command, QStringLiteral("project file '%1'").arg(project), problems);
        return ExitRefused;
    }
    const ProjectReadResult read = readProjectPages(
        bytes, pages,
        [](int, const QFileInfo &picture) { return std::make_unique<PageScene>(picture); },
        QFileInfo(project).absolutePath());
    if (read.damaged)
        return refuseProject(command, project,
            QStringLiteral("is damaged at line %1, column %2: %3")
                .arg(read.line)
                .arg(read.column)
                .arg(read.error));
    // This check comes after the damage check, so a damaged project is never reported as empty.
    if (pages->empty())
        return refuseProject(command, project, QStringLiteral("has no pages"));
    // The pages are turned into the records the configuration file would hold, so the page-number
    // limits of that file apply.
    const TouchPageRefusal refusal = checkTouchPages(hmiConfigRecords(*pages));
    if (!refusal.ok()) {
        printError(command,
            QStringLiteral("project file '%1': %2").arg(project, touchPageRefusalText(refusal)));
        return ExitRefused;
    }
    return -1;
}
