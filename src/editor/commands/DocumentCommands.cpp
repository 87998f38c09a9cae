#include "editor/commands/DocumentCommands.h"

#include "editor/commands/ActiveDocument.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include "textbox/RichTextBox.h"

int TakeDocSlot()
{
    return frmMDI::instance()->tables().TakeDocSlot();
}

qint16 HasOpenDocs()
{
    return frmMDI::instance()->tables().HasOpenDocs();
}

frmNotePad *CreateNewDoc(QString (*captionOf)(int slot), const QString &text)
{
    frmMDI *frame = frmMDI::instance();
    const int n = TakeDocSlot();
    if (n == 0) {
        return nullptr;
    }
    frmNotePad *doc = frame->createDocWindow(n);
    doc->setCaption(captionOf(n));
    if (!text.isEmpty()) {
        doc->Text1->setText(text);
    }
    frame->focusNewButton();
    frame->showDocumentButtons(true);
    return doc;
}

void CreateUntitledDoc()
{
    frmNotePad *doc = CreateNewDoc(
        [](int slot) { return QStringLiteral("Untitled:") + QString::number(slot); });
    // A slot whose earlier window closed with changes discarded still holds its flag.
    if (doc) {
        frmMDI::instance()->tables().slot(doc->slot()).Changed = 0;
    }
}

frmNotePad *ActiveDocument()
{
    frmMDI *frame = frmMDI::instance();
    return frame ? frame->activeDocument() : nullptr;
}

RichTextBox *ActiveEditor()
{
    frmNotePad *doc = ActiveDocument();
    return doc ? doc->Text1 : nullptr;
}
