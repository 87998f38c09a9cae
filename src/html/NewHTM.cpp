/*
 * Gathers a title, three colours and an optional background image, and turns them into a starter
 * page in a new document window. Unlike the tag dialogs it needs no active editor, since Create
 * makes its own document. The three palettes are the same class set up by the constants below,
 * each writing only to its own box.
 */
#include "NewHTM.h"

#include "ColourPalette.h"
#include "DialogLook.h"
#include "HtmlElements.h"

#include "editor/commands/DocumentCommands.h"
#include "platform/Controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Each palette takes 21 control numbers, so the three start at 1, 22 and 43 and their Picture
// names never clash.
const PaletteGroup Foreground = { "SSFrame4", "Foreground Color", 120, 1080, 2295, 2415, "Text2",
    120, 360, 1335, 285, "000000", 1, SwatchLayout::Block };
const PaletteGroup Background = { "SSFrame2", "Background Color", 2520, 1080, 2295, 2415, "Text3",
    120, 360, 1335, 285, "FFFFFF", 22, SwatchLayout::Block };
const PaletteGroup LinkColour = { "SSFrame5", "Link Color", 4920, 1080, 2295, 2415, "Text5", 120,
    360, 1335, 285, "0000FF", 43, SwatchLayout::Block };

} // namespace

NewHTM::NewHTM(QWidget *parent)
    : ToolDialog("NewHTM", QStringLiteral("New HTML Document"), 7380, 5070, parent)
{
    setFont(captionFont());

    SSFrame1 = placed(
        new QGroupBox(QStringLiteral("Page Title"), this), "SSFrame1", 120, 120, 7095, 855);
    Text1 = placed(singleLineBox(SSFrame1), "Text1", 240, 360, 6615, 315);
    SSFrame4 = new ColourPalette(Foreground, this);
    Text2 = SSFrame4->colourBox();
    SSFrame2 = new ColourPalette(Background, this);
    Text3 = SSFrame2->colourBox();
    SSFrame5 = new ColourPalette(LinkColour, this);
    Text5 = SSFrame5->colourBox();
    SSFrame3 = placed(
        new QGroupBox(QStringLiteral("Background Image"), this), "SSFrame3", 120, 3600, 7095, 855);
    Text4 = placed(singleLineBox(SSFrame3), "Text4", 240, 360, 6615, 315);
    SSCommand2 = placed(
        new QPushButton(QStringLiteral("Create"), this), "SSCommand2", 4680, 4560, 1095, 375);
    SSCommand1 = placed(
        new QPushButton(QStringLiteral("Cancel"), this), "SSCommand1", 6000, 4560, 1095, 375);

    // Each call puts its second widget right after its first, so the pairs must run in chain
    // order. The swatches take no focus and need no place here.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text5);
    setTabOrder(Text5, Text4);
    setTabOrder(Text4, SSCommand2);
    setTabOrder(SSCommand2, SSCommand1);
    // Typing starts in the title box.
    Text1->setFocus();

    connect(SSCommand2, &QPushButton::clicked, this, &NewHTM::SSCommand2_Click);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { closeFromTop(); });

    Form_Load();
}

void NewHTM::SSCommand2_Click()
{
    // The text goes into a window already shown and captioned; setting it marks the new document
    // changed, and nothing clears it.
    const QString page
        = pageSkeleton(Text1->text(), Text2->text(), Text3->text(), Text5->text(), Text4->text());
    // The callback ignores the number it is given, so every page gets the same caption, and the
    // HTML caption is what selects the tag pop-up for the window. In the skeleton call above, the
    // link colour in Text5 comes before the image in Text4. When creation fails, the dialog stays
    // open with its entries.
    if (!createNewDoc([](int) { return QStringLiteral("Untitled.HTML"); }, page)) {
        return;
    }
    close();
}
