/*
 * Lays out the link dialog and, on Insert, puts an A element built from the two boxes over the
 * active editor's selection. Both strings go in as typed, and an empty one is accepted.
 */
#include "Lnk.h"

#include "DialogLook.h"
#include "HtmlElements.h"

#include "editor/commands/ActiveDocument.h"
#include "platform/Controls.h"
#include "textbox/RichTextBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

Lnk::Lnk(QWidget *parent)
    : ToolDialog("Lnk", QStringLiteral("Insert Link"), 5895, 2460, parent)
{
    // The frames, boxes and buttons inherit this font, so none is set on them singly.
    setFont(captionFont());

    SSFrame1 = placed(
        new QGroupBox(QStringLiteral("Link Location"), this), "SSFrame1", 120, 120, 5655, 855);
    Text1 = placed(singleLineBox(SSFrame1), "Text1", 120, 360, 5415, 315);
    SSFrame2 = placed(
        new QGroupBox(QStringLiteral("Link Title"), this), "SSFrame2", 120, 960, 5655, 855);
    Text2 = placed(singleLineBox(SSFrame2), "Text2", 120, 360, 5415, 315);

    SSCommand1 = placed(
        new QPushButton(QStringLiteral("Insert"), this), "SSCommand1", 1800, 1920, 1815, 375);
    SSCommand2 = placed(
        new QPushButton(QStringLiteral("Cancel"), this), "SSCommand2", 3840, 1920, 1815, 375);

    connect(SSCommand1, &QPushButton::clicked, this, &Lnk::SSCommand1_Click);
    // Unlike the other dialogs' Cancel, this one leaves the topmost setting alone.
    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);

    Form_Load();
}

void Lnk::SSCommand1_Click()
{
    RichTextBox *editor = activeEditor();
    // With no active editor the dialog stays open and keeps what was typed.
    if (!editor) {
        return;
    }
    // The location becomes the HREF value and the title the visible text; swapping them would
    // still compile.
    editor->setSelText(linkElement(Text1->text(), Text2->text()));
    close();
}
