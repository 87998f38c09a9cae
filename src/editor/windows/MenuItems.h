#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

// A menu item named as the program names it (its object name), with its caption and shortcut.
QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
    const QKeySequence &shortcut = QKeySequence());
