/*
 * Moves plain text between the system clipboard and the active editor, which each command looks up
 * afresh.
 */
#include "editor/commands/ClipboardCommands.h"

#include "editor/commands/ActiveDocument.h"

#include "textbox/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>

void CutSelection()
{
    RichTextBox *editor = activeEditor();
    if (!editor) {
        return;
    }
    QGuiApplication::clipboard()->setText(editor->SelText());
    // Emptied only after the copy, which reads the same selection.
    editor->setSelText(QString());
}

void CopySelection()
{
    if (RichTextBox *editor = activeEditor()) {
        QGuiApplication::clipboard()->setText(editor->SelText());
    }
}

void PasteClipboard()
{
    if (RichTextBox *editor = activeEditor()) {
        editor->setSelText(QGuiApplication::clipboard()->text());
    }
}
