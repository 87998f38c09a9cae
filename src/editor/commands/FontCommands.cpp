/*
 * Sets the font of a document's editor and keeps the marks of the two font menu items exclusive.
 */
#include "editor/commands/FontCommands.h"

#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmNotePad.h"
#include "platform/CommonDialog.h"

#include "textbox/RichTextBox.h"

#include <QAction>
#include <QPointer>

void selectFont(frmNotePad *doc)
{
    CommonDialog &dialog = documentHost()->commonDialog();
    dialog.Flags = cdlCFScreenFonts;
    // The window may be closed while the box is open; the QPointer then turns null and nothing
    // more is touched.
    QPointer<frmNotePad> window = doc;
    if (!dialog.ShowFont() || !window) {
        return;
    }
    RichTextBox *editor = window->Text1;
    // The fields hold the user's choice only once the box is confirmed.
    editor->setFontName(dialog.FontName);
    editor->setFontSize(dialog.FontSize);
    editor->setFontBold(dialog.FontBold);
    editor->setFontItalic(dialog.FontItalic);
    window->SystemMenu->setChecked(false);
    window->ArialMenu->setChecked(true);
}

void useSystemFont(frmNotePad *doc)
{
    doc->Text1->setFontName(QStringLiteral("System"));
    doc->Text1->setFontBold(false);
    doc->SystemMenu->setChecked(true);
    doc->ArialMenu->setChecked(false);
}
