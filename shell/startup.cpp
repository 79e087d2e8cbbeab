/*
 * Start-up helpers that runProgram calls in turn. It finds the settings file beside the
 * executable, reads the language number from it, loads the catalogue that number selects, works
 * out whether the program then shows Chinese, and finds the project named on the command line.
 */
#include "startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>

namespace {

// Diagnostics only: quiet unless QT_LOGGING_RULES asks for them.
Q_LOGGING_CATEGORY(shellLog, "lumo.shell", QtInfoMsg)

} // namespace

QString configPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini");
}

QString fileArgument(const QStringList &arguments, const QString &suffix)
{
    // Index 0 is the program's own name, and options starting with '-' are skipped: "prog -v a.txt
    // b.PRJ", with a.txt a regular file, yields "b.PRJ" for suffix ".prj".
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        const QFileInfo info(argument);
        if (argument.endsWith(suffix, Qt::CaseInsensitive) || (info.exists() && !info.isFile()))
            return argument;
    }
    return QString();
}

QString fileArgument(const QString &suffix)
{
    return fileArgument(QCoreApplication::arguments(), suffix);
}

int languageSetting(const QString &iniPath)
{
    const QSettings settings(iniPath, QSettings::IniFormat);
    const QString text = settings.value(QStringLiteral("/language/en"), QString()).toString();
    qCDebug(shellLog) << "language=" << text;
    bool ok = false;
    // Base 10 only: text such as "0x1" or "abc" fails and gives 0, the same as a missing key.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool loadCatalogue(QTranslator *translator, int language, const CatalogueRule &rule)
{
    if (language != rule.loadWhen)
        return false;
    return translator->load(rule.resource);
}

bool showsChinese(const CatalogueRule &rule, bool loaded)
{
    QTranslator probe;
    const bool chineseCatalogue
        = probe.load(rule.resource) && probe.language().startsWith(QLatin1String("zh"));
    // A Chinese catalogue shows Chinese when loaded; a catalogue in another language, or one that
    // fails to load, shows Chinese only when not loaded.
    return chineseCatalogue == loaded;
}

void enableHighDpi()
{
    // Qt 6 scales for high-DPI screens and uses double-density pixmaps always.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}
