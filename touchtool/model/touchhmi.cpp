/*
 * Turns the bytes of a project document into the device file, or into the first problem that
 * prevents it. The problems are checked in order: a damaged document, no pages, missing pictures,
 * then page numbers out of range.
 */
#include "touchhmi.h"

#include "pagescene.h"
#include "picmsg.h"
#include "touchareas.h"
#include "touchproject.h"

#include <QCoreApplication>
#include <QFileInfo>

HmiConfigBuild buildHmiConfig(const QByteArray &projectBytes, const QString &projectFolder)
{
    HmiConfigBuild build;
    PageMap pages;
    const ProjectReadResult read = readProjectPages(
        projectBytes, &pages,
        [](int, const QFileInfo &picture) { return std::make_unique<PageScene>(picture); },
        projectFolder);
    const QStringList missing = missingPagePictures(pages);
    // Damage takes precedence even though the pages read before the error are still in `pages`.
    if (read.damaged) {
        build.problem = HmiConfigBuild::Damaged;
        build.error = read.error;
        build.line = read.line;
        build.column = read.column;
    } else if (pages.empty()) {
        build.problem = HmiConfigBuild::NoPages;
    } else if (!missing.isEmpty()) {
        build.missingPictures = missing;
        build.problem = HmiConfigBuild::MissingPictures;
    } else {
        for (const auto &entry : pages)
            build.pictures.append(entry.second->scene->file);
        const QVector<TouchRecord> records = hmiConfigRecords(pages);
        build.pages = checkTouchPages(records);
        // Bytes are set only when every page number passes; otherwise they stay empty.
        if (build.pages.ok())
            build.bytes = encodeTouchFile(records);
        else
            build.problem = HmiConfigBuild::PageOutOfRange;
    }
    // Qt deletes a scene whose index was never built in quadratic time; the pages go with
    // their scenes once this returns.
    QCoreApplication::processEvents();
    return build;
}
