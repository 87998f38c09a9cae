#pragma once

#include <QPoint>
#include <QRgb>

// The 21 colour swatches. A swatch writes its string into its group's colour box and shows its back
// colour. The two differ for most swatches: the string is what goes into the page, the back colour
// only what the swatch looks like, so neither is made to match the other.
struct Swatch
{
    const char *string; // six upper-case hexadecimal digits, no "#"
    QRgb backColour;
    // Its cell in the strip (2 rows of 12 columns) and in the block (4 rows of 6 columns).
    int stripRow;
    int stripColumn;
    int blockRow;
    int blockColumn;
};

constexpr int SwatchCount = 21;
// Swatches and their box are 255 twips square.
constexpr int SwatchSize = 255;

enum class SwatchLayout { Strip, Block };

// Swatch 1 to 21.
const Swatch &swatch(int number);

// Where swatch `number` stands in its frame, in twips.
QPoint swatchPlace(SwatchLayout layout, int number);
