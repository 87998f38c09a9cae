/*
 * Holds the fixed swatch table and works out where each swatch sits in a palette frame. One
 * number, counted from 1, selects the string a click writes, the colour shown and the place in
 * both layouts. The string and the shown colour can differ: swatch 3 writes "6666CC" but is
 * painted 8080FF.
 */
#include "Swatches.h"

namespace {

// Indexed by swatch number - 1.
const Swatch Swatches[SwatchCount] = {
    { "000000", qRgb(0x00, 0x00, 0x00), 1, 0, 3, 0 },
    { "FF0000", qRgb(0xFF, 0x00, 0x00), 0, 9, 1, 0 },
    { "6666CC", qRgb(0x80, 0x80, 0xFF), 1, 8, 2, 1 },
    { "00FF33", qRgb(0x00, 0xFF, 0x00), 0, 5, 0, 2 },
    { "FFFFFF", qRgb(0xFF, 0xFF, 0xFF), 1, 3, 3, 3 },
    { "FFFF33", qRgb(0xFF, 0xFF, 0x00), 0, 6, 0, 3 },
    { "CCCCCC", qRgb(0xC0, 0xC0, 0xC0), 1, 2, 3, 2 },
    { "FF00FF", qRgb(0xFF, 0x00, 0xFF), 1, 4, 1, 3 },
    { "66CC66", qRgb(0x00, 0xC0, 0x00), 0, 4, 0, 1 },
    { "6699CC", qRgb(0xC0, 0xC0, 0xFF), 1, 9, 2, 2 },
    { "00FFFF", qRgb(0x00, 0xFF, 0xFF), 1, 10, 2, 3 },
    { "006633", qRgb(0x00, 0x80, 0x00), 0, 3, 0, 0 },
    { "0000FF", qRgb(0x00, 0x00, 0xFF), 1, 7, 2, 0 },
    { "FFFF66", qRgb(0xFF, 0xFF, 0x80), 0, 7, 0, 4 },
    { "FFFFCC", qRgb(0xFF, 0xFF, 0xC0), 0, 8, 0, 5 },
    { "FF6699", qRgb(0xFF, 0x80, 0x80), 0, 10, 1, 1 },
    { "FF9999", qRgb(0xFF, 0xC0, 0xC0), 0, 11, 1, 2 },
    { "999999", qRgb(0x80, 0x80, 0x80), 1, 1, 3, 1 },
    { "FF99FF", qRgb(0xFF, 0x80, 0xFF), 1, 5, 1, 4 },
    { "FFCCFF", qRgb(0xFF, 0xC0, 0xFF), 1, 6, 1, 5 },
    { "009999", qRgb(0x00, 0x80, 0x80), 1, 11, 2, 4 },
};

} // namespace

// The number must lie between 1 and SwatchCount; it is not checked.
const Swatch &swatch(int number)
{
    return Swatches[number - 1];
}

QPoint swatchPlace(SwatchLayout layout, int number)
{
    const Swatch &s = swatch(number);
    if (layout == SwatchLayout::Strip) {
        // Twips within the frame, 360 per column: column 3 starts at 240 + 1080 = 1320, clear of
        // the colour box.
        return QPoint(240 + 360 * s.stripColumn, s.stripRow == 0 ? 360 : 840);
    }
    // Rows start at 840, below the colour box, which ends at 360 + 285 = 645.
    return QPoint(120 + 360 * s.blockColumn, 840 + 360 * s.blockRow);
}
