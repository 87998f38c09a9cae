/*
 * Settles whether a document window may close, turning the user's answer into a save through
 * nameToWrite() and WriteActiveDoc() or into a plain yes or no.
 */
#include "editor/commands/SavePrompt.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/rules/Document.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmNotePad.h"
#include "platform/Dialogs.h"

bool savePrompt(frmNotePad *doc)
{
    if (!doc->document().isChanged()) {
        return true;
    }
    const QString question = QStringLiteral("The text in [") + doc->Caption()
        + QStringLiteral("] has changed.\n\rDo you want to save the changes?");
    switch (msgBox(
        question, MsgButtons::YesNoCancel, MsgIcon::Exclamation, documentHost()->Caption())) {
    case MsgResult::Yes: {
        // Closing after a save that didn't happen would throw the text away.
        const QString name = nameToWrite(doc, QStringLiteral("untitled.txt"));
        return !name.isEmpty() && WriteActiveDoc(name, doc);
    }
    case MsgResult::No:
        return true;
    // Cancel ends here, as does any result other than Yes and No, so the window stays open unless
    // the user clearly chose.
    default:
        return false;
    }
}
