#pragma once

#include <QString>

class QAction;
class QWidget;

// The version of this build of the programs, "major.minor.patch".
QString programVersion();

// An About action on `window`, named "actionAbout", answering F1 wherever the window has
// focus; the caller gives it its text and what it shows.
QAction *makeAboutAction(QWidget *window);
