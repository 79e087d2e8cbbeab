/*
 * Turns a finding into one line of text or compact JSON, both sharing one severity word, and sorts
 * lists of findings by severity.
 */
#include "finding.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Any severity other than Error reads as "warning".
QString severityWord(Finding::Severity severity)
{
    return severity == Finding::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

} // namespace

QString findingText(const Finding &finding)
{
    // Example: an Error on file f, where "page 2", message "m" gives "error f: page 2: m"; with an
    // empty where, "error f: m".
    QString text = severityWord(finding.severity) + QLatin1Char(' ') + finding.file;
    if (!finding.where.isEmpty())
        text += QStringLiteral(": ") + finding.where;
    return text + QStringLiteral(": ") + finding.message;
}

QByteArray findingJson(const Finding &finding)
{
    QJsonObject object;
    object.insert(QStringLiteral("severity"), severityWord(finding.severity));
    object.insert(QStringLiteral("file"), finding.file);
    // The where key is written even when empty, so every line has the same four keys.
    object.insert(QStringLiteral("where"), finding.where);
    object.insert(QStringLiteral("message"), finding.message);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool hasErrors(const Findings &findings)
{
    for (const Finding &finding : findings) {
        if (finding.severity == Finding::Error)
            return true;
    }
    return false;
}

Findings warningsOf(const Findings &findings)
{
    Findings warnings;
    for (const Finding &finding : findings) {
        if (finding.severity == Finding::Warning)
            warnings.append(finding);
    }
    return warnings;
}
