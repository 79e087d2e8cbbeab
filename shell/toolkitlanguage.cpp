/*
 * Turns Qt's own Chinese catalogue and the drawing catalogue on or off at run time. Each catalogue
 * has one QTranslator, found again by object name among the application's direct children.
 * Repeated calls therefore reuse it rather than adding more.
 */
#include "toolkitlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace {

// Kept for the life of the application, whose child they are.
QTranslator *translator(const char *name)
{
    auto *app = QCoreApplication::instance();
    auto *existing = app->findChild<QTranslator *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (existing)
        return existing;
    auto *made = new QTranslator(app);
    made->setObjectName(QLatin1String(name));
    return made;
}

bool install(const char *name, const QString &file, bool wanted)
{
    QTranslator *t = translator(name);
    // Removing first means that a switch to English or a failed load leaves the catalogue out; a
    // successful load is installed afresh.
    QCoreApplication::removeTranslator(t);
    if (!wanted || !t->load(file))
        return false;
    return QCoreApplication::installTranslator(t);
}

} // namespace

QString toolkitCataloguePath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    return folder + QStringLiteral("/qtbase_zh_CN.qm");
}

bool setToolkitChinese(bool chinese)
{
    // The drawing catalogue's result is ignored: only Qt's catalogue decides the return value.
    install("lumo.drawingCatalogue", QStringLiteral(":/drawing/translate/drawing_cn.qm"), chinese);
    return install("lumo.qtCatalogue", toolkitCataloguePath(), chinese);
}
