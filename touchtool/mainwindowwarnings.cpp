// The touch tool's window before generating: the project's warnings in one list.
#include "mainwindow.h"

#include "findingsdialog.h"
#include "prompt.h"
#include "touchworkspace.h"

namespace touchtool {

// Returns what the current prompt's runForm gives for the warnings dialog, whose proceed button
// reads generate anyway.
bool MainWindow::generateDespite(const Findings &warnings)
{
    FindingsDialogTexts texts;
    texts.title = tr("check before generating");
    texts.intro = tr("The project can be generated, but the module will show these problems. "
                     "Double-click one to see its area.");
    texts.proceed = tr("&generate anyway");
    texts.cancel = tr("&cancel");
    FindingsDialog dialog(warnings, texts, this);
    // Activating a finding has the workspace show it; Qt drops this connection when the dialog is
    // destroyed on return.
    connect(&dialog, &FindingsDialog::findingActivated, m_ws, &TouchWorkspace::showFinding);
    return Prompt::current().runForm(&dialog);
}

} // namespace touchtool
