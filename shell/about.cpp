/*
 * programVersion hands out the compiled-in LUMO_VERSION; makeAboutAction builds an F1 action owned
 * by the window and, on each change, rebuilds its tooltip from the text and the shortcut.
 */
#include "about.h"

#include "shortcuts.h"

#include <QAction>
#include <QWidget>

QString programVersion()
{
    return QStringLiteral(LUMO_VERSION);
}

QAction *makeAboutAction(QWidget *window)
{
    auto *action = new QAction(window);
    action->setObjectName(QStringLiteral("actionAbout"));
    setActionShortcut(action, QKeySequence(Qt::Key_F1));
    // The tooltip follows the text, which the caller sets and a retranslation changes.
    QObject::connect(action, &QAction::changed, action, [action]() {
        const QString name = action->text().remove(QLatin1Char('&'));
        const QString tip = QStringLiteral("%1 (%2)").arg(
            name, action->shortcut().toString(QKeySequence::NativeText));
        // An equal tooltip is not set again, because setToolTip emits changed, which would run
        // this lambda in a loop.
        if (!name.isEmpty() && action->toolTip() != tip)
            action->setToolTip(tip);
    });
    window->addAction(action);
    return action;
}
