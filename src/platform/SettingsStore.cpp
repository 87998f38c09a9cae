#include "SettingsStore.h"

#include <QSettings>

namespace {
QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString GetSetting(const QString &application, const QString &section, const QString &key)
{
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    return store.value(settingsKey(section, key)).toString();
}

void SaveSetting(
    const QString &application, const QString &section, const QString &key, const QString &value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(settingsKey(section, key), value);
}
