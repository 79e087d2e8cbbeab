/*
 * Words the message shown when an included input file cannot be read. It also strips mnemonics
 * from button text, so the message names the button as it is drawn.
 */
#include "inputproblem.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kpxtool {

QString InputProblem::text(const QString &name, const QString &path, const QString &reason,
    const QString &open, const QString &include)
{
    const QString shown = QDir::toNativeSeparators(path);
    QString problem;
    // The cases are tested in order: nothing chosen, chosen but gone, present but unreadable. Only
    // the last quotes the system's reason.
    if (path.isEmpty())
        problem = tr("尚未选择%1。").arg(name);
    else if (!QFileInfo::exists(path))
        problem = tr("找不到%1：\n%2").arg(name, shown);
    else
        problem = tr("无法读取%1：\n%2\n（%3）").arg(name, shown, reason);
    return problem + QLatin1Char('\n')
        + tr("请用“%1”选择文件，或取消勾选“%2”，不带此文件生成。")
              .arg(withoutMnemonic(open), include);
}

QString withoutMnemonic(QString text)
{
    // A bracketed mnemonic goes with its brackets, so "Open File(&T)" becomes "Open File".
    static const QRegularExpression chinese(QStringLiteral("\\(&[^&]\\)"));
    text.remove(chinese);
    // Doubled ampersands are parked as \x01 while single ones are removed, then restored as one
    // literal ampersand: "A && &B" becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace kpxtool
