#pragma once

#include <QString>

class QAction;

// Records a path just opened through the Open box or saved through Save As, and refreshes the
// recent-file menus whether or not the list changed.
void NoteRecentFile(const QString &path);

// Fills the recent-file items of the frame and of every open document window from the store.
void RefreshRecentMenus();

// The path a filled recent-file item stands for.
QString recentItemPath(const QAction *item);
