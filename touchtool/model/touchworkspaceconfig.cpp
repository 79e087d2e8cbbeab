// The touch workspace's device file: generating HmiConfig.bin and reading it back.
#include "touchworkspace.h"

#include "filebytes.h"
#include "pageflow.h"
#include "prompt.h"
#include "touchareas.h"
#include "touchcheckpages.h"
#include "touchpages.h"
#include "touchrecord.h"

#include <QFileInfo>

// Writes HmiConfig.bin from the pages' records, through two gates. A refusal from checkTouchPages
// stops with a warning. Next, any warnings are handed to m_warningsGate, which stops the write by
// returning false. With no gate set, warnings are never asked about.
void TouchWorkspace::getHmiConfig()
{
    if (pages.empty())
        return;
    const QString target = projectPath + QStringLiteral("/HmiConfig.bin");
    const QString title = tr("generate hmi config file");
    const QVector<TouchRecord> records = hmiConfigRecords(pages);
    const TouchPageRefusal refusal = checkTouchPages(records);
    if (!refusal.ok()) {
        Prompt::current().warning(m_dialogParent, title, touchPageRefusalText(refusal));
        return;
    }
    if (m_warningsGate) {
        // Counted from the page the preview and the flow dock start at.
        const Findings warnings = warningsOf(
            checkTouchProject(pages, projectFile, defaultStartPage(pageNumbers(pages).toVector())));
        // An empty warning list never reaches the gate, so the gate is only asked when there is
        // something to weigh.
        if (!warnings.isEmpty() && !m_warningsGate(warnings))
            return;
    }
    QString error;
    if (!writeWholeFile(target, encodeTouchFile(records), &error)) {
        Prompt::current().warning(
            m_dialogParent, title, tr("Cannot write file %1:\n%2.").arg(target, error));
        return;
    }
    Prompt::current().about(m_dialogParent, title, writtenText(tr("generate ok"), target));
}

// A missing device file is no error and changes nothing.
void TouchWorkspace::loadControls()
{
    if (!QFileInfo::exists(configFile))
        return;
    QByteArray bytes;
    QString error;
    if (!readWholeFile(configFile, &bytes, &error)) {
        Prompt::current().warning(m_dialogParent, tr("Qt Drawing"),
            tr("Cannot read file %1:\n%2.").arg(configFile, error));
        return;
    }
    // Decoding only adds areas that the pages lack. The project is marked modified only when at
    // least one was added, so reading a file that matches leaves it unmodified.
    if (addMissingAreas(pages, decodeTouchFile(bytes)) > 0)
        setModified(true);
}
