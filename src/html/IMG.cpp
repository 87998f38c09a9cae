/*
 * Lays out the image dialog and, on Insert, maps the chosen option button to an alignment, builds
 * the IMG element and puts it over the active editor's selection. The image name is used as typed,
 * even when empty.
 */
#include "IMG.h"

#include "DialogLook.h"
#include "HtmlElements.h"

#include "editor/commands/ActiveDocument.h"
#include "platform/Controls.h"
#include "textbox/RichTextBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

IMG::IMG(QWidget *parent)
    : ToolDialog("IMG", QStringLiteral("Insert Image"), 5925, 2685, parent)
{
    // Set on the dialog itself, so the controls inherit it, the name box included.
    setFont(captionFont());

    SSFrame1 = placed(
        new QGroupBox(QStringLiteral("Image Name"), this), "SSFrame1", 120, 120, 5655, 855);
    Text1 = placed(singleLineBox(SSFrame1), "Text1", 120, 360, 5415, 315);

    SSFrame2 = placed(
        new QGroupBox(QStringLiteral("Image Align"), this), "SSFrame2", 120, 1080, 3255, 1455);
    SSOption1 = placed(
        new QRadioButton(QStringLiteral("None"), SSFrame2), "SSOption1", 120, 360, 975, 255);
    SSOption2 = placed(
        new QRadioButton(QStringLiteral("Left"), SSFrame2), "SSOption2", 120, 840, 975, 375);
    SSOption3 = placed(
        new QRadioButton(QStringLiteral("Center"), SSFrame2), "SSOption3", 1200, 840, 975, 375);
    SSOption4 = placed(
        new QRadioButton(QStringLiteral("Right"), SSFrame2), "SSOption4", 2280, 840, 735, 375);
    // Widening keeps the left edge. By design Center ends at 1200 + 975 = 2175 twips, 105 short of
    // Right at 2280.
    for (QRadioButton *option : { SSOption1, SSOption2, SSOption3, SSOption4 }) {
        widenToCaption(option);
    }
    // The four buttons share a parent, so Qt lets only one be checked at a time; starting with
    // None means there is always a choice.
    SSOption1->setChecked(true);

    SSCommand1 = placed(
        new QPushButton(QStringLiteral("Insert"), this), "SSCommand1", 3960, 1200, 1815, 375);
    SSCommand2 = placed(
        new QPushButton(QStringLiteral("Cancel"), this), "SSCommand2", 3960, 2040, 1815, 375);

    connect(SSCommand1, &QPushButton::clicked, this, &IMG::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, [this] { closeFromTop(); });

    Form_Load();
}

void IMG::SSCommand1_Click()
{
    RichTextBox *editor = activeEditor();
    // Without an active editor nothing is inserted, and the dialog keeps its entries.
    if (!editor) {
        return;
    }
    // None is the starting value, so SSOption1 needs no test of its own.
    ImageAlign align = ImageAlign::None;
    if (SSOption2->isChecked()) {
        align = ImageAlign::Left;
    } else if (SSOption3->isChecked()) {
        align = ImageAlign::Center;
    } else if (SSOption4->isChecked()) {
        align = ImageAlign::Right;
    }
    // Insert first, then close: closing destroys the dialog and the fields read here.
    editor->setSelText(imageElement(Text1->text(), align));
    close();
}
