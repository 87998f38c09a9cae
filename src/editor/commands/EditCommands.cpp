/*
 * Connects menu items and toolbar buttons to the edit, find, font and help commands, once for the
 * frame and once per document window. Clipboard commands find the active editor themselves when
 * they run, while find and font commands are handed the window whose menu was used.
 */
#include "editor/commands/EditCommands.h"

#include "editor/commands/ClipboardCommands.h"
#include "editor/commands/FindCommands.h"
#include "editor/commands/FontCommands.h"
#include "editor/commands/HelpCommand.h"
#include "editor/commands/TextCommands.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/about.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>
#include <QToolButton>

void connectEditCommands(frmMDI *frame)
{
    // The frame is also the context object, so Qt drops these connections when it is destroyed.
    QObject::connect(frame->SSCommand3, &QToolButton::clicked, frame, [] { CutSelection(); });
    QObject::connect(frame->SSCommand4, &QToolButton::clicked, frame, [] { CopySelection(); });
    QObject::connect(frame->SSCommand5, &QToolButton::clicked, frame, [] { PasteClipboard(); });
    QObject::connect(frame->TarnwickHelp, &QAction::triggered, frame, [] { showProgramHelp(); });
    QObject::connect(
        frame->AboutMenu, &QAction::triggered, frame, [frame] { about::showAbout(frame); });
}

void connectEditCommands(frmNotePad *doc)
{
    QObject::connect(doc->mnuECut, &QAction::triggered, doc, [] { CutSelection(); });
    QObject::connect(doc->mnuECopy, &QAction::triggered, doc, [] { CopySelection(); });
    QObject::connect(doc->mnuEPaste, &QAction::triggered, doc, [] { PasteClipboard(); });
    QObject::connect(doc->mnuEDelete, &QAction::triggered, doc, [] { deleteAtFocus(); });
    QObject::connect(doc->mnuESelectAll, &QAction::triggered, doc, [] { selectAllText(); });
    QObject::connect(doc->mnuSFind, &QAction::triggered, doc, [doc] { mnuSFind_Click(doc); });
    QObject::connect(
        doc->mnuSFindNext, &QAction::triggered, doc, [doc] { mnuSFindNext_Click(doc); });

    // Choosing a checkable item flips its mark; the font commands set both marks themselves.
    QObject::connect(doc->ArialMenu, &QAction::triggered, doc, [doc](bool checked) {
        // Qt has flipped the mark before this runs, so it is put back first. If the Font box is
        // then cancelled, selectFont returns early and the menu shows what it did before.
        doc->ArialMenu->setChecked(!checked);
        selectFont(doc);
    });
    QObject::connect(doc->SystemMenu, &QAction::triggered, doc, [doc](bool checked) {
        // Choosing the item while it is marked arrives with checked false; this restores true, and
        // useSystemFont then sets both marks anyway.
        doc->SystemMenu->setChecked(!checked);
        useSystemFont(doc);
    });

    QObject::connect(doc->TWHelp, &QAction::triggered, doc, [] { showProgramHelp(); });
    QObject::connect(doc->AboutTW, &QAction::triggered, doc,
        [] { about::showAbout(documentHost()->frameWindow()); });
    // Runs each time the window reports the focus; without a visible Find dialog it has no effect.
    QObject::connect(doc, &frmNotePad::focused, doc, [] { raiseFindDialog(); });
}
