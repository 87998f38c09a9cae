/*
 * Gives commands the frame's slot tables, its active document and a way to open an untitled
 * window.
 */
#include "DocumentCommands.h"

#include "ActiveDocument.h"
#include "frmMDI.h"
#include "frmNotePad.h"

int TakeDocSlot()
{
    return frmMDI::instance()->tables().TakeDocSlot();
}

qint16 HasOpenDocs()
{
    return frmMDI::instance()->tables().HasOpenDocs();
}

void CreateUntitledDoc()
{
    frmMDI *frame = frmMDI::instance();
    const int n = TakeDocSlot();
    // Slot 0 means that none was free, so no window is made.
    if (n == 0) {
        return;
    }
    frmNotePad *doc = frame->createDocWindow(n);
    doc->setCaption(QStringLiteral("Untitled:") + QString::number(n));
    frame->tables().slot(n).Changed = 0;
    frame->showDocWindow(doc);
    frame->focusNewButton();
    frame->showDocumentButtons(true);
}

frmNotePad *ActiveDocument()
{
    frmMDI *frame = frmMDI::instance();
    // Without a frame the answer is null, just as with no document open.
    return frame ? frame->activeDocument() : nullptr;
}

RichTextBox *ActiveEditor()
{
    frmNotePad *doc = ActiveDocument();
    return doc ? doc->Text1 : nullptr;
}
