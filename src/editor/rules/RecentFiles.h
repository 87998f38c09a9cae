#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The recent-file list in the settings store: application "Tarnwick", section "Recent Files", keys
// "RecentFile1" (newest) to "RecentFile5". Paths compare exactly, letter case included.
constexpr int RecentFileCount = 5;

// The list, newest first: the entries from "RecentFile1" on, up to the first empty or missing one.
QStringList recentFileEntries();

// True when the path equals one of the four newest entries. Entry 5 is not compared: pushing a path
// equal to it brings it to the top and drops its old copy off the end in the same push.
bool IsInRecentMenu(const QString &path);

// Moves entries 4, 3, 2, 1 down one key each (an empty or missing entry is not copied, so the key
// below it keeps its value) and writes the path as entry 1. Nothing is ever deleted.
void PushRecentFile(const QString &path);

// NoteRecentFile's rule for the store: pushes the path unless IsInRecentMenu; a path among the four
// newest stays where it is. Returns whether the list changed. The caller refreshes the menus in
// either case.
bool storeRecentFile(const QString &path);

// The recent-file items mnuRecentFile 0 to 5 at the end of a File menu.
enum class RecentMenuOwner {
    Frame, // entries 1 to 5 in items 0 to 4, after the frame's own separator; item 5 never shows
    DocumentWindow, // item 0 as a separator, entries 1 to 5 in items 1 to 5
};

constexpr int RecentMenuItemCount = 6;

// An item's caption at design, while it is hidden: "-" for item 0, "RecentFile1" to "RecentFile5"
// for items 1 to 5.
QString recentMenuDesignCaption(int index);

struct RecentMenuItem
{
    int index;
    QString caption; // an entry's path; empty for the separator
    bool separator;
};

// What RefreshRecentMenus does to one window's items: each item listed is made visible and, unless
// it is the separator, given the caption; items not listed keep their state, as items are never
// hidden again. Nothing is listed while the store holds no "RecentFile1".
QList<RecentMenuItem> recentMenuItems(RecentMenuOwner owner, const QStringList &entries);
