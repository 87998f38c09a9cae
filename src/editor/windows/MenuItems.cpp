/*
 * Adds actions to a menu, which owns them, and gives each an object name by which it can be looked
 * up.
 */
#include "editor/windows/MenuItems.h"

#include "editor/rules/RecentFiles.h"

#include <QMenu>

QAction *addMenuItem(
    QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

QList<QAction *> addRecentFileItems(QMenu *fileMenu)
{
    QList<QAction *> items;
    for (int i = 0; i < RecentMenuItemCount; ++i) {
        QAction *item = fileMenu->addAction(i == 0 ? QString() : recentMenuDesignCaption(i));
        item->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        item->setSeparator(i == 0);
        item->setVisible(false);
        // Appended in index order, so an item's position in the returned list is the number in its
        // object name.
        items.append(item);
    }
    return items;
}
