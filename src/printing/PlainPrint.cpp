/*
 * Prints an editor's text on a surface without the booklet machinery. PrintActiveDoc() settles the
 * selection, then brackets printPieces() between the surface's begin() and end(), showing the
 * message either fills in when it fails.
 */
#include "PlainPrint.h"

#include "PrintState.h"
#include "PrinterSurface.h"

#include "editor/commands/ActiveDocument.h"
#include "platform/Dialogs.h"
#include "textbox/RichTextBox.h"

void printPieces(const QString &text, PrintSurface &surface)
{
    QString s = text;
    qint16 lines = 0;
    do {
        const qsizetype cr = s.indexOf(QLatin1Char('\r'));
        // "AB\r\nCD" gives a piece of 4 characters and leaves "CD" for the last print. Text with
        // no CR gives its first character as a piece; this happens only in the first round.
        const qsizetype length = cr < 0 ? 1 : qMin(cr + 2, s.size());
        surface.print(s.left(length), false);
        if (++lines == LinesPerPage) {
            surface.newPage();
            lines = 0;
        }
        s.remove(0, length);
    } while (s.contains(QLatin1Char('\r')));
    surface.print(s, true);
}

void PrintActiveDoc(RichTextBox *editor, PrintSurface &surface)
{
    if (!editor) {
        return;
    }
    if (editor->SelLength() == 0) {
        editor->setSelStart(0);
        editor->setSelLength(editor->textLength());
    }
    const QString text = editor->SelText();
    QString failure;
    if (!surface.begin(failure)) {
        msgBox(failure, MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    printPieces(text, surface);
    if (!surface.end(failure)) {
        msgBox(failure, MsgButtons::OK, MsgIcon::Exclamation);
    }
}

void PrintActiveDoc()
{
    RichTextBox *editor = activeEditor();
    if (!editor) {
        return;
    }
    PrinterSurface surface(systemPrinter());
    PrintActiveDoc(editor, surface);
}
