#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The icon-font tool's file and folder dialogs: each starts where the user last chose a file
// or a folder (else in the home folder), and the answer is remembered for the next one.
QString askForFile(QWidget *parent, const QString &caption, const QString &filter);
QStringList askForFiles(QWidget *parent, const QString &caption, const QString &filter);
// A folder, or the name of one to be made.
QString askForFolder(QWidget *parent, const QString &caption);
// A name to save under, proposing `proposed` (where the dialog starts).
QString askForSaveName(
    QWidget *parent, const QString &caption, const QString &proposed, const QString &filter);
