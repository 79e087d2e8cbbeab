// The icon-font tool's window before generating: the project's warnings in one list.
#include "mainwindow.h"

#include <QCoreApplication>

#include "findingsdialog.h"
#include "prompt.h"
#include "zafworkspace.h"

namespace zaftool {

bool MainWindow::generateDespite(const Findings &warnings)
{
    FindingsDialogTexts texts;
    texts.title = tr("生成前检查");
    texts.intro = tr("工程可以生成，但模块上的显示会有以下问题。双击一项可查看对应的字符。");
    texts.proceed = tr("仍然生成");
    // The window's own "取消" is the undo command's old name.
    texts.cancel = QCoreApplication::translate("Prompt", "取消");
    FindingsDialog dialog(warnings, texts, this);
    connect(&dialog, &FindingsDialog::findingActivated, m_ws, &ZafWorkspace::showFinding);
    return Prompt::current().runForm(&dialog);
}

} // namespace zaftool
