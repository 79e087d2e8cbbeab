#include "addiconfontcommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopedValueRollback>

#include "filebytes.h"
#include "zafworkspace.h"

AddIconFontCommand::AddIconFontCommand(ZafWorkspace *workspace, int number, bool *keepHistory)
    : m_workspace(workspace)
    , m_number(number)
    , m_keepHistory(keepHistory)
    , m_picturePath(workspace->fontImages.at(number)->file.absoluteFilePath())
{
    QString error;
    readWholeFile(m_picturePath, &m_picture, &error);
    setText(QCoreApplication::translate("MainWindow", "添加图标字体 %1").arg(number));
}

void AddIconFontCommand::undo()
{
    const QScopedValueRollback<bool> keep(*m_keepHistory, true);
    m_taken = m_workspace->takeFontImage(m_number);
    QFile::remove(m_picturePath);
}

void AddIconFontCommand::redo()
{
    if (!m_taken)
        return;
    const QScopedValueRollback<bool> keep(*m_keepHistory, true);
    QString error;
    writeWholeFile(m_picturePath, m_picture, &error);
    m_workspace->restoreFontImage(std::move(m_taken));
}
