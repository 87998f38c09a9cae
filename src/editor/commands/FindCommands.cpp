/*
 * Runs the search from the menu and the Find dialog. Both share one SearchState: the menu commands
 * prepare it or reuse it, FindNextMatch searches with it and then records where the search ended.
 */
#include "editor/commands/FindCommands.h"

#include "editor/commands/ActiveDocument.h"
#include "editor/rules/Search.h"
#include "editor/rules/SearchState.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmFind.h"
#include "editor/windows/frmNotePad.h"

#include "platform/Dialogs.h"
#include "platform/ToolWindowSlot.h"
#include "textbox/RichTextBox.h"

#include <QLineEdit>

namespace {
// The Find dialog, loaded and wired to the search when it is not.
frmFind *findDialog()
{
    // A loaded dialog is already connected. Connecting it again would run the search twice for one
    // click.
    if (frmFind *dialog = frmFind::loaded()) {
        return dialog;
    }
    frmFind *dialog = frmFind::instance(documentHost()->frameWindow());
    QObject::connect(dialog, &frmFind::findChosen, dialog, [] { FindNextMatch(); });
    return dialog;
}
} // namespace

void FindNextMatch()
{
    RichTextBox *editor = activeEditor();
    if (!editor) {
        return;
    }
    SearchState &state = searchState();
    const std::optional<int> match = findMatch(editor->Text(), editor->SelStart(), state);
    if (match) {
        // The length counts from the start just set: a match at 4 for "the" selects characters 4
        // to 6.
        editor->setSelStart(*match);
        editor->setSelLength(int(state.SearchText.size()));
    } else {
        msgBox(notFoundMessage(state.SearchText), MsgButtons::OK, MsgIcon::None,
            QLatin1String(NotFoundTitle));
        // The box let other events run: take the editor afresh.
        editor = activeEditor();
    }
    // If no editor is left after the box, the last recorded position is noted again.
    noteSearchDone(state, editor ? editor->SelStart() : state.LastSearchPos);
}

void mnuSFind_Click(frmNotePad *doc)
{
    QString proposed = doc->Text1->SelText();
    if (proposed.isEmpty()) {
        proposed = searchState().SearchText;
    }
    frmFind *dialog = findDialog();
    dialog->Text1->setText(proposed);
    // Marks the next search as a new one, even when the proposed text is the same as before.
    searchState().FreshSearch = -1;
    bringToFront(dialog);
}

void mnuSFindNext_Click(frmNotePad *doc)
{
    if (searchState().SearchText.isEmpty()) {
        // With nothing to repeat, the dialog opens instead and the search waits for the user.
        mnuSFind_Click(doc);
        return;
    }
    FindNextMatch();
}

void raiseFindDialog()
{
    frmFind *dialog = frmFind::loaded();
    if (dialog && dialog->isVisible()) {
        dialog->raise();
    }
}
