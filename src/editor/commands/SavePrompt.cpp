#include "editor/commands/SavePrompt.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/Dialogs.h"

bool SavePrompt(frmNotePad *doc)
{
    frmMDI *frame = frmMDI::instance();
    if (frame->tables().slot(doc->Tag().toInt()).Changed == 0) {
        return true;
    }
    const QString question = QStringLiteral("The text in [") + doc->Caption()
        + QStringLiteral("] has changed.\n\rDo you want to save the changes?");
    switch (MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation, frame->Caption())) {
    case MsgResult::Yes: {
        // Closing after a save that didn't happen would throw the text away.
        const QString name = hasNoFile(doc->Caption())
            ? AskSaveFileName(QStringLiteral("untitled.txt"))
            : documentPath(doc);
        return !name.isEmpty() && WriteActiveDoc(name, doc);
    }
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}
