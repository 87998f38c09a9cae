#include "editor/commands/ClipboardCommands.h"

#include "editor/commands/ActiveDocument.h"

#include "textbox/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>

void CutSelection()
{
    RichTextBox *editor = ActiveEditor();
    if (!editor) {
        return;
    }
    QGuiApplication::clipboard()->setText(editor->SelText());
    editor->setSelText(QString());
}

void CopySelection()
{
    if (RichTextBox *editor = ActiveEditor()) {
        QGuiApplication::clipboard()->setText(editor->SelText());
    }
}

void PasteClipboard()
{
    if (RichTextBox *editor = ActiveEditor()) {
        editor->setSelText(QGuiApplication::clipboard()->text());
    }
}
