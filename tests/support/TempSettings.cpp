/*
 * Redirects QSettings' per-user INI files and the program's own settings folder together, and sets
 * both back on destruction.
 */
#include "TempSettings.h"

#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

TempSettings::TempSettings()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    setSettingsFolder(m_dir.path());
}

TempSettings::~TempSettings()
{
    // QSettings has no getter for its path, so the standard configuration location is set again
    // instead of a remembered value.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    setSettingsFolder(QString());
}
