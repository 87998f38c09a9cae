#pragma once

#include <QString>

// The per-user settings store: string values by application, section and key, kept in the INI
// file "<application>/<application>.ini" of the user's configuration folder. A missing key reads
// as empty text. Only a regular file of sane size is read or written as the store: anything else
// at that name (a FIFO, a device, a folder, a huge file) is left as it is, the store starts empty
// and keeps its values until the program ends, and a message says once what was skipped.
QString getSetting(const QString &application, const QString &section, const QString &key);
void saveSetting(
    const QString &application, const QString &section, const QString &key, const QString &value);

// The file the store of `application` lives in.
QString settingsFilePath(const QString &application);
// Points the store at another folder (tests); an empty one is the user's configuration folder.
// What the store skipped in the folder before is forgotten.
void setSettingsFolder(const QString &folder);

// A store file larger than this is not one the program wrote.
constexpr qint64 MaxSettingsFileBytes = 1 << 20;
