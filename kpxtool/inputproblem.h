#pragma once

#include <QCoreApplication>
#include <QString>

namespace kpxtool {

// What KPXTool says when an included input file cannot be read: which file and where, why,
// and what the user can do.
class InputProblem
{
    Q_DECLARE_TR_FUNCTIONS(kpxtool::InputProblem)

public:
    // `name` is the kind of file ("13触控文件"), `path` as chosen (empty when none is),
    // `reason` the system's; `open` and `include` are the texts of the button that chooses
    // the file and of the box that includes it, as the window shows them.
    static QString text(const QString &name, const QString &path, const QString &reason,
        const QString &open, const QString &include);
};

// A button's text as it is drawn: without its mnemonic, "(&T)" or "&".
QString withoutMnemonic(QString text);

} // namespace kpxtool
