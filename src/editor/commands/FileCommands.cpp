/*
 * Connects the file commands to the frame's start-up signals, menu and toolbar, and to each
 * document window's menu. The frame's handlers work on the active document or open new ones, while
 * a document window's save, workspace and close handlers are bound to that window.
 */
#include "editor/commands/FileCommands.h"

#include "editor/commands/ActiveDocument.h"
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/commands/RecentMenus.h"
#include "editor/commands/SavePrompt.h"
#include "editor/commands/SystemEdit.h"
#include "editor/commands/WorkspaceCommands.h"
#include "editor/rules/AppState.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>
#include <QToolButton>

namespace {
// Wires items first to last, both included; the list must reach index last, since at() doesn't
// accept an index beyond the end. Each handler captures its own action, whose data is read only
// when it is chosen, so refilling the menus needs no new connections.
void connectRecentItems(QObject *owner, const QList<QAction *> &items, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        QAction *item = items.at(i);
        QObject::connect(item, &QAction::triggered, owner, [item] { reopenRecentFile(item); });
    }
}
} // namespace

void connectFileCommands(frmMDI *frame)
{
    // ConfigPath is read when the signal arrives, not when it is connected, so it may still be set
    // after the wiring.
    QObject::connect(frame, &frmMDI::workspaceReading, frame,
        [frame] { loadWorkspaceFile(frame, appState().ConfigPath); });
    QObject::connect(frame, &frmMDI::commandLineFileLoading, frame,
        [](const QString &path) { LoadDocFile(path); });
    QObject::connect(frame, &frmMDI::recentMenusRefreshing, frame, [] { RefreshRecentMenus(); });

    QObject::connect(frame->SSCommand2, &QToolButton::clicked, frame, [] { CreateUntitledDoc(); });
    QObject::connect(frame->mnuFNew, &QAction::triggered, frame, [] { CreateUntitledDoc(); });
    QObject::connect(frame->mnuFOpen, &QAction::triggered, frame, [] { ChooseAndLoadDoc(); });
    QObject::connect(frame->SSCommand1, &QToolButton::clicked, frame, [] { ChooseAndLoadDoc(); });
    // The toolbar belongs to no document, so the active one is looked up at each click;
    // saveDocument ignores a null.
    QObject::connect(frame->SSCommand7, &QToolButton::clicked, frame,
        [] { saveDocument(activeDocumentWindow()); });
    QObject::connect(
        frame->SaveWorkSpaceMenu, &QAction::triggered, frame, [] { saveFrameWorkspaceCommand(); });
    QObject::connect(frame->SystemEditMenu, &QAction::triggered, frame, [] { systemEdit(); });
    // The frame's item 5 never shows an entry.
    connectRecentItems(frame, frame->mnuRecentFile, 0, 4);
}

void connectFileCommands(frmNotePad *doc)
{
    // The question is bound to this window rather than the active one, as a window may close while
    // another is active.
    doc->setCloseQuestion([doc] { return savePrompt(doc); });
    QObject::connect(doc->mnuFNew, &QAction::triggered, doc, [] { CreateUntitledDoc(); });
    QObject::connect(doc->mnuFOpen, &QAction::triggered, doc, [] { ChooseAndLoadDoc(); });
    QObject::connect(doc->mnuFSave, &QAction::triggered, doc, [doc] { saveDocument(doc); });
    QObject::connect(doc->mnuFSaveAs, &QAction::triggered, doc, [doc] { saveDocumentAs(doc); });
    QObject::connect(doc->SaveWorkSpaceMenu, &QAction::triggered, doc,
        [doc] { saveDocumentWorkspaceCommand(doc); });
    QObject::connect(doc->SystemEditMenu, &QAction::triggered, doc, [] { systemEdit(); });
    // Document windows use items 1 to 5 where the frame uses 0 to 4, so both connect five.
    connectRecentItems(doc, doc->mnuRecentFile, 1, 5);
}
