#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;

// A menu item named as the program names it (its object name), with its caption and shortcut.
QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
    const QKeySequence &shortcut = QKeySequence());

// Adds the items mnuRecentFile 0 to 5 to the end of a File menu in their design state: hidden,
// item 0 a separator, items 1 to 5 captioned "RecentFile1" to "RecentFile5".
QList<QAction *> addRecentFileItems(QMenu *fileMenu);
