/*
 * Keeps a short list of paths in the settings store and turns a list of entries into menu items.
 * Storing a path first compares it with the newest entries and, only when it isn't among them,
 * shifts the list down and writes the path on top. No copy is held here: reading, comparing and
 * pushing go to the store at each call, while recentMenuItems works on the entries it is handed.
 */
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
    return getSetting(Application, Section, entryKey(number));
}
} // namespace

QStringList recentFileEntries()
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
    // Runs from the old end to the new, so a key is overwritten only after its own entry was moved
    // on: A, B, C become key 4 = C, 3 = B, 2 = A. Starting at 1 would copy A into all of them.
    for (int number = RecentFileCount - 1; number >= 1; --number) {
        const QString entry = readEntry(number);
        if (!entry.isEmpty()) {
            saveSetting(Application, Section, entryKey(number + 1), entry);
        }
    }
    saveSetting(Application, Section, entryKey(1), path);
}

bool storeRecentFile(const QString &path)
{
    if (IsInRecentMenu(path)) {
        return false;
    }
    PushRecentFile(path);
    return true;
}

QString recentMenuDesignCaption(int index)
{
    return index == 0 ? QStringLiteral("-") : entryKey(index);
}

QList<RecentMenuItem> recentMenuItems(RecentMenuOwner owner, const QStringList &entries)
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
        // Entry 3 goes to item 2 in the frame, but to item 3 in a document window.
        items.append({ frame ? k - 1 : k, entries.at(k - 1), false });
    }
    return items;
}
