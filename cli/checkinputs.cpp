/*
 * Reads each input whole, tells its kind from its suffix, content and name, and checks it alone
 * with the checks of its format. A project is first checked for damage in its text; only a sound
 * document is read into font images or pages and then checked for content. A touch configuration
 * file is also checked against the pictures in an "images" folder next to it, for its page flow
 * and its start page.
 */
#include "checkinputs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "filebytes.h"
#include "kpxcheck.h"
#include "kpxdump.h"
#include "pageflow.h"
#include "pagepicture.h"
#include "pagescene.h"
#include "touchcheckpages.h"
#include "touchdump.h"
#include "touchproject.h"
#include "touchprojectcheck.h"
#include "touchrecord.h"
#include "zafcheck.h"
#include "zafdump.h"
#include "zafdocument.h"
#include "zafprojectcheck.h"

namespace {

Finding error(const QString &file, const QString &where, const QString &message)
{
    Finding finding;
    finding.severity = Finding::Error;
    finding.file = file;
    finding.where = where;
    finding.message = message;
    return finding;
}

QString lineWhere(qint64 line, qint64 column)
{
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// Gives one error per read problem, each placed at its line and column.
Findings damage(const QString &file, const ReadProblems &problems)
{
    Findings findings;
    for (const ReadProblem &problem : problems)
        findings.append(error(file, lineWhere(problem.line, problem.column), problem.text));
    return findings;
}

Findings fileDamage(const QString &file, const FileDump &dump)
{
    // A sound dump gives no finding; a damaged one gives a single error at the byte offset where
    // the dump stopped.
    if (dump.sound())
        return {};
    return { error(file, QStringLiteral("offset %1").arg(dump.errorOffset), dump.error) };
}

Findings checkZafProjectFile(const CheckInput &input)
{
    // Damage found by the structural check is reported on its own; the document is read only when
    // there is none.
    const ReadProblems problems = checkZafDocument(input.bytes);
    if (!problems.isEmpty())
        return damage(input.name, problems);
    FontImageRecords images;
    const ZafProjectError read
        = readZafDocument(input.bytes, QFileInfo(input.name).absolutePath(), &images);
    if (!read.sound)
        return { error(input.name, lineWhere(read.line, read.column), read.text) };
    return checkZafProject(images, input.name);
}

Findings checkTouchProjectFile(const CheckInput &input, int start)
{
    const ReadProblems problems = checkTouchDocument(input.bytes);
    if (!problems.isEmpty())
        return damage(input.name, problems);
    PageMap pages;
    // Each page's picture gets a PageScene of its own; the page number argument is not used.
    const ProjectReadResult read = readProjectPages(
        input.bytes, &pages,
        [](int, const QFileInfo &picture) { return std::make_unique<PageScene>(picture); },
        QFileInfo(input.name).absolutePath());
    const Findings findings = read.damaged
        ? Findings { error(input.name, lineWhere(read.line, read.column), read.error) }
        : checkTouchProject(pages, input.name, start);
    // Qt deletes a scene whose index was never built in quadratic time; the pages go with
    // their scenes after this.
    QCoreApplication::processEvents();
    return findings;
}

CheckedPages fileAreas(const QByteArray &bytes)
{
    CheckedPages pages;
    for (const TouchRecord &record : decodeTouchFile(bytes)) {
        CheckedArea area;
        area.page = record.page;
        area.x = record.left;
        area.y = record.top;
        // Right and bottom are inclusive, so left 10 and right 19 give a width of 10.
        area.width = record.right - record.left + 1;
        area.height = record.bottom - record.top + 1;
        area.jumpPage = signed16(record.picNum);
        area.pressedPage = signed16(record.pressedPage);
        area.command = record.command;
        pages.areas.append(area);
    }
    return pages;
}

Findings checkTouchFileAlone(const CheckInput &input, int start)
{
    // A damaged file is reported only as damage; its areas are not checked.
    const TouchDump dump = dumpTouchFile(input.bytes, [](const QString &) {});
    if (!dump.sound())
        return fileDamage(input.name, dump);
    CheckedPages pages = fileAreas(input.bytes);
    // Beside its pictures, as a project folder holds it, the file's pages are all known.
    const QString folder = QFileInfo(input.name).absoluteDir().filePath(QStringLiteral("images"));
    // Each page picture in the images folder beside the file has its size read for the area
    // checks.
    const QMap<int, QString> pictures = pagePicturesIn(folder);
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it)
        pages.pictures.insert(it.key(), QImageReader(it.value()).size());
    QVector<TouchRecord> records = decodeTouchFile(input.bytes);
    Findings findings = checkTouchAreas(pages, input.name);
    // The flow check gets every page that has a record or a picture, and whether the images folder
    // exists at all.
    findings += checkTouchFlow(pages, recordPages(records) + pictures.keys().toVector(), start,
        QFileInfo(folder).isDir(), input.name);
    // The start page counts as covered when any area of the file lies on it. Otherwise a finding
    // saying so is put before all the others.
    bool startHasAreas = false;
    for (const CheckedArea &area : pages.areas)
        startHasAreas = startHasAreas || area.page == start;
    if (!startHasAreas) {
        Finding finding;
        finding.file = input.name;
        finding.message
            = QStringLiteral("the start page %1 has no touch areas in this file").arg(start);
        findings.prepend(finding);
    }
    return findings;
}

// A touch file cut short no longer looks like one; its usual names still say what it is.
bool isTouchFileName(const QString &name)
{
    const QString base = QFileInfo(name).fileName().toLower();
    // Case does not matter here, so "HmiConfig.bin" and "hmiconfig.BIN" both match, as does any
    // file name starting with "13".
    return base.startsWith(QLatin1String("hmiconfig")) || base.startsWith(QLatin1String("13"));
}

bool isVariableFileName(const QString &name)
{
    return QFileInfo(name).fileName().startsWith(QLatin1String("14"));
}

} // namespace

CheckInput readCheckInput(const QString &name)
{
    CheckInput input;
    input.name = name;
    // A file that cannot be read keeps the kind Unreadable, with the system's reason in error.
    if (!readWholeFile(name, &input.bytes, &input.error))
        return input;
    const QString suffix = QFileInfo(name).suffix().toLower();
    // The order of tests decides the kind: the suffix first, then ZAF and KPX content, then a
    // touch name or touch content. Whatever matches none of these is taken for a variable file. A
    // file named "14..." is never taken for a touch file by its content. For example, a truncated
    // "13.bin" is a touch file by its name, while a "14.bin" with touch-like content is a variable
    // file.
    if (suffix == QLatin1String("prozaf"))
        input.kind = CheckInput::ZafProject;
    else if (suffix == QLatin1String("hmi"))
        input.kind = CheckInput::TouchProject;
    else if (isZafFile(input.bytes))
        input.kind = CheckInput::ZafFile;
    else if (isKpxFile(input.bytes))
        input.kind = CheckInput::KpxFile;
    else if (isTouchFileName(name)
        || (!isVariableFileName(name) && looksLikeTouchFile(input.bytes)))
        input.kind = CheckInput::TouchFile;
    else
        input.kind = CheckInput::VariableFile;
    return input;
}

Findings checkInputAlone(const CheckInput &input, int start)
{
    switch (input.kind) {
    case CheckInput::Unreadable:
        // The where part is left empty, because the failure concerns the whole file.
        return { error(input.name, QString(), QStringLiteral("cannot read: %1").arg(input.error)) };
    case CheckInput::ZafProject:
        return checkZafProjectFile(input);
    case CheckInput::TouchProject:
        return checkTouchProjectFile(input, start);
    case CheckInput::ZafFile:
        return fileDamage(input.name, dumpZaf(input.bytes, [](const QString &) {}));
    case CheckInput::KpxFile:
        return checkKpxFile(input.bytes, input.name);
    case CheckInput::TouchFile:
        return checkTouchFileAlone(input, start);
    case CheckInput::VariableFile:
        return checkVariableFile(input.bytes, input.name);
    }
    // This is reached only with a kind value outside the enumeration.
    return {};
}
