/*
 * Opens new document windows for the commands and answers their questions about slots and the
 * active document, all through the document host.
 */
#include "editor/commands/DocumentCommands.h"

#include "editor/commands/ActiveDocument.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/DocumentTables.h"
#include "editor/windows/frmNotePad.h"

#include "textbox/RichTextBox.h"

int TakeDocSlot()
{
    return documentHost()->tables().TakeDocSlot();
}

qint16 HasOpenDocs()
{
    return documentHost()->tables().HasOpenDocs();
}

frmNotePad *createNewDoc(QString (*captionOf)(int slot), const QString &text)
{
    DocumentHost *host = documentHost();
    const int n = TakeDocSlot();
    // Slot 0 means that none is free; callers must check for the null result.
    if (n == 0) {
        return nullptr;
    }
    frmNotePad *doc = host->createDocWindow(n);
    doc->setCaption(captionOf(n));
    if (!text.isEmpty()) {
        doc->Text1->setText(text);
    }
    host->focusNewButton();
    host->showDocumentButtons(true);
    return doc;
}

void CreateUntitledDoc()
{
    // captionOf is a plain function pointer, so the lambda can't capture anything; the slot comes
    // in as its argument.
    frmNotePad *doc = createNewDoc(
        [](int slot) { return QStringLiteral("Untitled:") + QString::number(slot); });
    // A slot whose earlier window closed with changes discarded still holds its flag.
    if (doc) {
        doc->document().markUnchanged();
    }
}

frmNotePad *activeDocumentWindow()
{
    DocumentHost *host = documentHost();
    // A host not yet set counts as no active document, whereas the slot helpers need one.
    return host ? host->activeDocument() : nullptr;
}

RichTextBox *activeEditor()
{
    frmNotePad *doc = activeDocumentWindow();
    return doc ? doc->Text1 : nullptr;
}
