#pragma once

#include <QString>

// The per-user settings store: string values by application, section and key (an INI file in the
// user's configuration folder). A missing key reads as empty text.
QString GetSetting(const QString &application, const QString &section, const QString &key);
void SaveSetting(
    const QString &application, const QString &section, const QString &key, const QString &value);
