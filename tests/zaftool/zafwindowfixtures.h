#pragma once

// Builders for tests that drive the icon-font tool's whole window.

#include "drawview.h"
#include "mainwindow.h"
#include "zaffixtures.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// White squares on black, one per rectangle: what the scan command finds.
inline void writeGlyphSheet(const QString &path, const QList<QRect> &squares)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const QRect &square : squares)
        painter.fillRect(square, Qt::white);
    painter.end();
    QVERIFY2(image.save(path), qPrintable(path));
}

inline QList<GraphicsRectItem *> characters(FontScene *scene)
{
    QList<GraphicsRectItem *> list;
    for (QGraphicsItem *item : scene->items())
        if (auto *rect = dynamic_cast<GraphicsRectItem *>(item))
            if (item->type() == ShapeType)
                list.append(rect);
    return list;
}

// Adds font images 1 (two squares) and 2 (one square) through the add button, answering
// the folder question with the project folder, and scans font image 1.
inline void addScannedPictures(zaftool::MainWindow *window, ZafTestProject *p)
{
    writeGlyphSheet(
        p->source(QStringLiteral("1.png")), { QRect(10, 10, 20, 20), QRect(60, 20, 30, 25) });
    writeGlyphSheet(p->source(QStringLiteral("2.png")), { QRect(5, 5, 10, 10) });
    p->prompt.answer(p->project);
    p->prompt.answer(
        QStringList({ p->source(QStringLiteral("1.png")), p->source(QStringLiteral("2.png")) }));
    window->btnAddPic->click();
    QCOMPARE(numbers(window->workspace()->fontImages), QList<int>({ 1, 2 }));
    QVERIFY(window->currentScene());
    window->actionScan->trigger();
    QCOMPARE(characters(window->currentScene()).size(), 2);
}

// The title bar's project label as it reads where there is room: a label shortened in the
// middle has its whole text as its tooltip.
inline QString projectLabel(const zaftool::MainWindow *window)
{
    const QString whole = window->labelProject->toolTip();
    return whole.isEmpty() ? window->labelProject->text() : QStringLiteral("      ") + whole;
}

// What a save says in the status bar, instead of a box to click away.
inline QString savedMessage(const zaftool::MainWindow *window)
{
    return QStringLiteral("保存成功：")
        + QDir::toNativeSeparators(window->workspace()->projectFile);
}

inline bool saidSaved(zaftool::MainWindow *window)
{
    return window->statusBar()->currentMessage() == savedMessage(window);
}

// A mouse event on the view's canvas at scene point `at`.
inline void sendMouse(DrawView *view, QEvent::Type type, const QPointF &at, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    const QPoint point = view->mapFromScene(at);
    QMouseEvent event(
        type, point, view->viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// A left-button drag on the canvas from `from` to `to`, in scene points.
inline void dragOnCanvas(DrawView *view, const QPointF &from, const QPointF &to)
{
    sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The user's settings (recent projects) go to a folder of the test's own while it lives.
class IsolatedSettings
{
public:
    IsolatedSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
