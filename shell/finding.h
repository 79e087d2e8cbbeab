#pragma once

#include <QString>
#include <QVector>

// One thing a check found in a project or file. An error is what the tools refuse to
// build or read; a warning is what builds but shows wrong on the module.
struct Finding
{
    enum Severity { Error, Warning };
    Severity severity = Warning;
    QString file; // as the user named it
    QString where; // "font image 3", "page 2, area at (10, 20)"; empty for the whole file
    QString message;
    // For a window to show the place: the font image or page, and the indexes of the
    // characters or areas concerned among its shapes in stacking order (topmost first).
    int group = -1;
    QVector<int> shapes;
};
using Findings = QVector<Finding>;

// "error FILE: WHERE: MESSAGE" (WHERE and its colon left out when empty).
QString findingText(const Finding &finding);
// The same as one line of JSON: severity, file, where, message.
QByteArray findingJson(const Finding &finding);
bool hasErrors(const Findings &findings);
// The warnings among `findings`: what does not keep a command from going on.
Findings warningsOf(const Findings &findings);
