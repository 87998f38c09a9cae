#include "editor/commands/RecentMenus.h"

#include "editor/rules/RecentFiles.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmNotePad.h"

#include "platform/MenuText.h"

#include <QAction>
#include <QMenu>

namespace {
void fillItems(const QList<QAction *> &items, RecentMenuOwner owner, const QStringList &entries)
{
    for (const RecentMenuItem &item : recentMenuItems(owner, entries)) {
        QAction *action = items.value(item.index);
        if (!action) {
            continue;
        }
        action->setSeparator(item.separator);
        if (item.separator) {
            // Qt draws a separator's text: item 0's caption "-" would show as a dash, not a line.
            action->setText(QString());
        } else {
            // A path may hold '&', which a menu would take for a mnemonic.
            action->setText(literalMenuText(item.caption));
            action->setData(item.caption);
        }
        action->setVisible(true);
    }
}
} // namespace

void NoteRecentFile(const QString &path)
{
    storeRecentFile(path);
    RefreshRecentMenus();
}

void RefreshRecentMenus()
{
    const QStringList entries = recentFileEntries();
    if (entries.isEmpty()) {
        return;
    }
    DocumentHost *host = documentHost();
    fillItems(host->recentFileItems(), RecentMenuOwner::Frame, entries);
    for (frmNotePad *doc : host->openDocuments()) {
        fillItems(doc->mnuRecentFile, RecentMenuOwner::DocumentWindow, entries);
    }
}

QString recentItemPath(const QAction *item)
{
    return item->data().toString();
}
