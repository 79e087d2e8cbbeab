#include "installedfont.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include "fontnames.h"

namespace {

struct Face
{
    InstalledFace where;
    FontFaceNames names;
};

const char fontList[] = "\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

QString systemFontFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
}

// Fonts installed for the current user only lie here.
QString userFontFolder()
{
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    return local.isEmpty() ? QString() : local + QStringLiteral("/Microsoft/Windows/Fonts");
}

// Fonts the programs bring with them (Windows has no DejaVu Sans) lie beside them, in a
// fonts folder of their own.
QString programFontFolder()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

// The font files a registry list names, for every user (a name relative to the system's font
// folder) or for the current one (a full path).
QStringList registeredFiles(const QString &root)
{
    QSettings list(root + QLatin1String(fontList), QSettings::NativeFormat);
    QStringList files;
    const QDir folder(systemFontFolder());
    for (const QString &name : list.childKeys())
        files.append(folder.absoluteFilePath(list.value(name).toString()));
    return files;
}

QStringList filesIn(const QString &folder)
{
    QStringList files;
    if (folder.isEmpty())
        return files;
    QDirIterator it(folder,
        { QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf"),
            QStringLiteral("*.otc") },
        QDir::Files);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The programs' own fonts first, so that a family they bring wins over an installed one of
// the same name; then the registry's lists, as the system reads them, then any font left in
// the folders; and the folder Qt is told to take its fonts from instead, when it is
// (QT_QPA_FONTDIR, as with the offscreen platform), whose faces are those Qt draws.
QStringList installedFiles()
{
    QStringList files = filesIn(programFontFolder())
        + registeredFiles(QStringLiteral("HKEY_LOCAL_MACHINE"))
        + registeredFiles(QStringLiteral("HKEY_CURRENT_USER")) + filesIn(systemFontFolder())
        + filesIn(userFontFolder()) + filesIn(qEnvironmentVariable("QT_QPA_FONTDIR"));
    QStringList unique;
    QSet<QString> seen;
    for (const QString &file : files) {
        const QString key = QDir::cleanPath(file).toCaseFolded();
        if (!seen.contains(key) && QFileInfo(file).isFile()) {
            seen.insert(key);
            unique.append(QDir::cleanPath(file));
        }
    }
    return unique;
}

QVector<Face> scanFaces()
{
    QVector<Face> faces;
    for (const QString &path : installedFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QVector<FontFaceNames> names = fontFaceNames(&file);
        for (int index = 0; index < names.size(); ++index)
            faces.append({ { path, index }, names.at(index) });
    }
    return faces;
}

// Read once: the fonts a program finds do not change while it runs.
const QVector<Face> &installed()
{
    static const QVector<Face> faces = scanFaces();
    return faces;
}

bool named(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// The styles to take for a bold and/or italic face, best first: a bold italic one missing, a
// bold one is nearer than an italic one, and a regular one nearer than any other.
QStringList stylesFor(bool bold, bool italic)
{
    const QStringList regular = { QStringLiteral("Regular"), QStringLiteral("Normal"),
        QStringLiteral("Book"), QStringLiteral("Roman") };
    const QStringList slanted = { QStringLiteral("Italic"), QStringLiteral("Oblique") };
    if (bold && italic)
        return QStringList { QStringLiteral("Bold Italic"), QStringLiteral("Bold Oblique"),
            QStringLiteral("Bold") }
        + slanted + regular;
    if (bold)
        return QStringList { QStringLiteral("Bold") } + regular;
    if (italic)
        return slanted + regular;
    return regular;
}

// Where `style` stands among `wanted`, case aside; wanted.size() when it is not there.
int rankOf(const QStringList &wanted, const QString &style)
{
    for (int i = 0; i < wanted.size(); ++i) {
        if (wanted.at(i).compare(style, Qt::CaseInsensitive) == 0)
            return i;
    }
    return int(wanted.size());
}

} // namespace

QString installedFontFile(const QString &family, bool bold, bool italic)
{
    const QStringList wanted = stylesFor(bold, italic);
    QString best;
    int bestRank = int(wanted.size()) + 1;
    for (const Face &face : installed()) {
        if (!named(face.names.families, family))
            continue;
        for (const QString &style : face.names.styles) {
            const int rank = rankOf(wanted, style);
            if (rank < bestRank) {
                best = face.where.file;
                bestRank = rank;
            }
        }
        if (best.isEmpty())
            best = face.where.file;
    }
    return best;
}

QVector<InstalledFace> installedFaces(const QString &family, const QString &style)
{
    QVector<InstalledFace> faces;
    for (const Face &face : installed()) {
        if (named(face.names.families, family) && named(face.names.styles, style))
            faces.append(face.where);
    }
    return faces;
}
