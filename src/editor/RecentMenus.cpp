/*
 * Copies the stored recent-file list into the menus of the frame and the open document windows,
 * and leads a chosen item back to its file. The path travels in the action's data, because the
 * visible text is altered for display.
 */
#include "RecentMenus.h"

#include "OpenSaveCommands.h"
#include "RecentFiles.h"
#include "frmMDI.h"
#include "frmNotePad.h"

#include <QAction>

namespace {
void fillItems(const QList<QAction *> &items, RecentMenuOwner owner, const QStringList &entries)
{
    for (const RecentMenuItem &item : RecentMenuItems(owner, entries)) {
        // value() gives null for an index outside the list, so surplus entries are skipped.
        QAction *action = items.value(item.index);
        if (!action) {
            continue;
        }
        action->setSeparator(item.separator);
        if (!item.separator) {
            // A path may hold '&', which a menu would take for a mnemonic.
            QString caption = item.caption;
            // Only the local copy is doubled: "R&D.txt" becomes "R&&D.txt" in the menu, while the
            // data keeps "R&D.txt".
            action->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
            action->setData(item.caption);
        }
        action->setVisible(true);
    }
}
} // namespace

void NoteRecentFile(const QString &path)
{
    RecordRecentFile(path);
    RefreshRecentMenus();
}

void RefreshRecentMenus()
{
    const QStringList entries = RecentFileEntries();
    // An empty list leaves the menus as they stand.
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
