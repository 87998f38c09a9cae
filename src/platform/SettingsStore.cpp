#include "SettingsStore.h"

#include "Dialogs.h"
#include "SystemNames.h"

#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
struct StoreState
{
    QString folder;
    // The store files skipped, each with the values given to it since.
    QHash<QString, QHash<QString, QString>> skipped;
};

StoreState &state()
{
    static StoreState store;
    return store;
}

QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// Why the file can't be the store, or "" when it can: also when it doesn't exist yet.
QString unusable(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(toSystemName(path).constData(), &info) != 0) {
        return QString();
    }
    if (!S_ISREG(info.st_mode)) {
        return QStringLiteral("it is not a regular file");
    }
    if (info.st_size > MaxSettingsFileBytes) {
        return QStringLiteral("it is larger than %1 bytes").arg(MaxSettingsFileBytes);
    }
    return QString();
}

// The values of a store that was skipped, or null when the file can be the store. A FIFO would
// hold the program in open() and a huge file would be read whole: neither is ever opened.
QHash<QString, QString> *skippedStore(const QString &path)
{
    StoreState &store = state();
    if (const auto found = store.skipped.find(path); found != store.skipped.end()) {
        return &found.value();
    }
    const QString reason = unusable(path);
    if (reason.isEmpty()) {
        return nullptr;
    }
    QHash<QString, QString> *values = &store.skipped[path];
    msgBox(QStringLiteral("Tarnwick did not read its settings file %1: %2. The recent-file list "
                          "starts empty and is kept only until Tarnwick ends; the file is left "
                          "as it is.")
               .arg(path, reason),
        MsgButtons::OK, MsgIcon::Exclamation);
    return values;
}
} // namespace

QString settingsFilePath(const QString &application)
{
    const QString folder = state().folder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : state().folder;
    return folder + QLatin1Char('/') + application + QLatin1Char('/') + application
        + QStringLiteral(".ini");
}

void setSettingsFolder(const QString &folder)
{
    state() = StoreState { folder, {} };
}

QString getSetting(const QString &application, const QString &section, const QString &key)
{
    const QString path = settingsFilePath(application);
    if (const QHash<QString, QString> *skipped = skippedStore(path)) {
        return skipped->value(settingsKey(section, key));
    }
    const QSettings store(path, QSettings::IniFormat);
    return store.value(settingsKey(section, key)).toString();
}

void saveSetting(
    const QString &application, const QString &section, const QString &key, const QString &value)
{
    const QString path = settingsFilePath(application);
    if (QHash<QString, QString> *skipped = skippedStore(path)) {
        skipped->insert(settingsKey(section, key), value);
        return;
    }
    QSettings store(path, QSettings::IniFormat);
    store.setValue(settingsKey(section, key), value);
}
