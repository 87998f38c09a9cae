#include "editor/commands/RecentMenus.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/rules/RecentFiles.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include "platform/MenuText.h"

#include <QAction>
#include <QMenu>

namespace {
void fillItems(const QList<QAction *> &items, RecentMenuOwner owner, const QStringList &entries)
{
    for (const RecentMenuItem &item : RecentMenuItems(owner, entries)) {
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

QList<QAction *> addRecentFileItems(QMenu *fileMenu)
{
    QList<QAction *> items;
    for (int i = 0; i < RecentMenuItemCount; ++i) {
        QAction *item = fileMenu->addAction(i == 0 ? QString() : RecentMenuDesignCaption(i));
        item->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        item->setSeparator(i == 0);
        item->setVisible(false);
        items.append(item);
    }
    return items;
}

void NoteRecentFile(const QString &path)
{
    RecordRecentFile(path);
    RefreshRecentMenus();
}

void RefreshRecentMenus()
{
    const QStringList entries = RecentFileEntries();
    if (entries.isEmpty()) {
        return;
    }
    frmMDI *frame = frmMDI::instance();
    fillItems(frame->mnuRecentFile, RecentMenuOwner::Frame, entries);
    for (frmNotePad *doc : frame->openDocuments()) {
        fillItems(doc->mnuRecentFile, RecentMenuOwner::DocumentWindow, entries);
    }
}

QString RecentItemPath(const QAction *item)
{
    return item->data().toString();
}

void ReopenRecentFile(const QAction *item)
{
    const QString path = RecentItemPath(item);
    if (path.isEmpty()) {
        return;
    }
    LoadDocFile(path);
    RefreshRecentMenus();
}
