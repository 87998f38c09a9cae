/*
 * Lays out the font dialog and turns its fields into one FONT element. The scroll bar only feeds
 * the size box, and the swatches only feed the colour box; Insert reads the boxes themselves, so
 * typed values win. The element replaces the active editor's selection, after which the dialog
 * closes.
 */
#include "Fnt.h"

#include "ColourPalette.h"
#include "DialogLook.h"
#include "HtmlElements.h"

#include "editor/commands/ActiveDocument.h"
#include "platform/Controls.h"
#include "textbox/RichTextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The Strip layout leaves room at the upper left for the colour box, which ends at 240 + 975 =
// 1215 twips.
const PaletteGroup FontColour = { "SSFrame3", "Font Color", 3120, 120, 4575, 1335, "Text3", 240,
    360, 975, 285, "000000", 1, SwatchLayout::Strip };

} // namespace

Fnt::Fnt(QWidget *parent)
    : ToolDialog("Fnt", QStringLiteral("Font Insert"), 7770, 3825, parent)
{
    setFont(boxFont());

    SSFrame1
        = placed(new QGroupBox(QStringLiteral("Font Size"), this), "SSFrame1", 120, 120, 2895, 855);
    SSFrame1->setFont(captionFont());
    Text1 = placed(singleLineBox(SSFrame1, QStringLiteral("+1")), "Text1", 240, 360, 495, 285);
    Text1->setFont(boxFont());
    Text1->setAlignment(Qt::AlignCenter);
    FontS = placed(new QScrollBar(Qt::Vertical, SSFrame1), "FontS", 960, 240, 255, 495);
    FontS->setRange(-7, 7);
    FontS->setSingleStep(1);
    FontS->setPageStep(1);
    // Matches the "+1" the size box starts with. The signal is connected further down, so this
    // call does not reach FontS_Change.
    FontS->setValue(1);

    SSFrame4 = placed(new QGroupBox(this), "SSFrame4", 120, 840, 2895, 615);
    SSFrame4->setFont(captionFont());
    FBold = placed(new QCheckBox(QStringLiteral("Bold"), SSFrame4), "FBold", 240, 240, 735, 255);
    FItalic
        = placed(new QCheckBox(QStringLiteral("Italic"), SSFrame4), "FItalic", 960, 240, 615, 255);
    // Done after the frame has its caption font, which the check boxes inherit and the width is
    // measured in.
    widenToCaption(FBold);
    widenToCaption(FItalic);

    SSFrame3 = new ColourPalette(FontColour, this);
    Text3 = SSFrame3->colourBox();

    SSFrame2
        = placed(new QGroupBox(QStringLiteral("Text"), this), "SSFrame2", 120, 1560, 7575, 1695);
    SSFrame2->setFont(captionFont());
    Text2 = placed(new TextBox(SSFrame2), "Text2", 240, 360, 7095, 1095);
    Text2->setFont(boxFont());
    Text2->setLineWrapMode(TextBox::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text box for the next control instead of typing a tab character.
    Text2->setTabChangesFocus(true);

    SSCommand2 = placed(
        new QPushButton(QStringLiteral("Insert"), this), "SSCommand2", 5160, 3360, 1095, 375);
    SSCommand3 = placed(
        new QPushButton(QStringLiteral("Cancel"), this), "SSCommand3", 6480, 3360, 1095, 375);
    SSCommand2->setFont(captionFont());
    SSCommand3->setFont(captionFont());

    connect(FontS, &QScrollBar::valueChanged, this, &Fnt::FontS_Change);
    connect(SSCommand2, &QPushButton::clicked, this, &Fnt::SSCommand2_Click);
    connect(SSCommand3, &QPushButton::clicked, this, [this] { closeFromTop(); });

    // Runs last, when the controls exist and are connected.
    Form_Load();
}

void Fnt::FontS_Change(int value)
{
    // Overwrites whatever was typed in the size box; moving the bar to -3 shows "-3".
    Text1->setText(fontSizeText(value));
}

void Fnt::SSCommand2_Click()
{
    RichTextBox *editor = activeEditor();
    // With no active editor the click does nothing, and the dialog stays open with its entries.
    if (!editor) {
        return;
    }
    // The fields are read before close(), because the dialog is destroyed when it closes.
    editor->setSelText(fontElement(
        Text1->text(), Text3->text(), Text2->text(), FBold->isChecked(), FItalic->isChecked()));
    close();
}
