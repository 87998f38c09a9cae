#include "editor/rules/RecentFiles.h"

#include "platform/SettingsStore.h"

namespace {
const QString Application = QStringLiteral("Tarnwick");
const QString Section = QStringLiteral("Recent Files");

QString entryKey(int number)
{
    return QStringLiteral("RecentFile") + QString::number(number);
}

QString readEntry(int number)
{
    return GetSetting(Application, Section, entryKey(number));
}
} // namespace

QStringList RecentFileEntries()
{
    QStringList entries;
    for (int number = 1; number <= RecentFileCount; ++number) {
        const QString entry = readEntry(number);
        if (entry.isEmpty()) {
            break;
        }
        entries.append(entry);
    }
    return entries;
}

bool IsInRecentMenu(const QString &path)
{
    for (int number = 1; number < RecentFileCount; ++number) {
        if (readEntry(number) == path) {
            return true;
        }
    }
    return false;
}

void PushRecentFile(const QString &path)
{
    for (int number = RecentFileCount - 1; number >= 1; --number) {
        const QString entry = readEntry(number);
        if (!entry.isEmpty()) {
            SaveSetting(Application, Section, entryKey(number + 1), entry);
        }
    }
    SaveSetting(Application, Section, entryKey(1), path);
}

bool RecordRecentFile(const QString &path)
{
    if (IsInRecentMenu(path)) {
        return false;
    }
    PushRecentFile(path);
    return true;
}

QString RecentMenuDesignCaption(int index)
{
    return index == 0 ? QStringLiteral("-") : entryKey(index);
}

QList<RecentMenuItem> RecentMenuItems(RecentMenuOwner owner, const QStringList &entries)
{
    QList<RecentMenuItem> items;
    if (entries.isEmpty()) {
        return items;
    }
    const bool frame = owner == RecentMenuOwner::Frame;
    if (!frame) {
        items.append({ 0, QString(), true });
    }
    const int count = qMin(int(entries.size()), RecentFileCount);
    for (int k = 1; k <= count; ++k) {
        items.append({ frame ? k - 1 : k, entries.at(k - 1), false });
    }
    return items;
}
