/*
 * Keeps KpxMemory in a per-user INI file between runs, one key per field under the folders, files
 * and settings groups. load reads each key with a fallback: empty strings for paths, false for the
 * boxes, and a default-constructed KpxSettings for the numbers. save writes every key each time,
 * so both functions must use the same keys.
 */
#include "kpxmemory.h"

#include <QSettings>

namespace kpxtool {

namespace {

// The sound is stored as its enum number. Any number that is neither Buzzer nor Silent comes back
// as Speaker.
KpxSound soundFrom(int value)
{
    switch (value) {
    case int(KpxSound::Buzzer):
        return KpxSound::Buzzer;
    case int(KpxSound::Silent):
        return KpxSound::Silent;
    default:
        return KpxSound::Speaker;
    }
}

} // namespace

KpxMemory KpxMemory::load()
{
    // Format, scope and both names must match save's exactly, or load reads a different file.
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumo"),
        QStringLiteral("KPXTool"));
    KpxMemory m;
    m.touchFolder = s.value(QStringLiteral("folders/touch")).toString();
    m.variablesFolder = s.value(QStringLiteral("folders/variables")).toString();
    m.outputFolder = s.value(QStringLiteral("folders/output")).toString();
    m.outputName = s.value(QStringLiteral("files/output")).toString();
    m.touchPath = s.value(QStringLiteral("files/touch")).toString();
    m.variablesPath = s.value(QStringLiteral("files/variables")).toString();
    m.touchIncluded = s.value(QStringLiteral("files/touchIncluded"), false).toBool();
    m.variablesIncluded = s.value(QStringLiteral("files/variablesIncluded"), false).toBool();
    const KpxSettings defaults;
    // A missing key gives the fallback, but a stored value that is not a number reads as 0.
    const auto number = [&s](const char *key, int fallback) {
        return s.value(QLatin1String(key), fallback).toInt();
    };
    m.settings.pageFileId = number("settings/pageFileId", defaults.pageFileId);
    m.settings.startPageId = number("settings/startPageId", defaults.startPageId);
    m.settings.sound = soundFrom(number("settings/sound", int(defaults.sound)));
    m.settings.audioFileId = number("settings/audioFileId", defaults.audioFileId);
    m.settings.audioId = number("settings/audioId", defaults.audioId);
    return m;
}

void KpxMemory::save() const
{
    // QSettings writes the values out when it is destroyed at the end of this call, if not
    // earlier.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumo"),
        QStringLiteral("KPXTool"));
    s.setValue(QStringLiteral("folders/touch"), touchFolder);
    s.setValue(QStringLiteral("folders/variables"), variablesFolder);
    s.setValue(QStringLiteral("folders/output"), outputFolder);
    s.setValue(QStringLiteral("files/output"), outputName);
    s.setValue(QStringLiteral("files/touch"), touchPath);
    s.setValue(QStringLiteral("files/variables"), variablesPath);
    s.setValue(QStringLiteral("files/touchIncluded"), touchIncluded);
    s.setValue(QStringLiteral("files/variablesIncluded"), variablesIncluded);
    s.setValue(QStringLiteral("settings/pageFileId"), settings.pageFileId);
    s.setValue(QStringLiteral("settings/startPageId"), settings.startPageId);
    s.setValue(QStringLiteral("settings/sound"), int(settings.sound));
    s.setValue(QStringLiteral("settings/audioFileId"), settings.audioFileId);
    s.setValue(QStringLiteral("settings/audioId"), settings.audioId);
}

} // namespace kpxtool
