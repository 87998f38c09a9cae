#pragma once

#include "Swatches.h"

#include <QFrame>
#include <QGroupBox>

class QLineEdit;

// One swatch control: a small box filled with the back colour of the swatch it is made for; a click
// on it is its only event.
class SwatchBox : public QFrame
{
    Q_OBJECT

public:
    SwatchBox(int number, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A palette group as a dialog lays it out: the frame, its colour box and its place.
struct PaletteGroup
{
    const char *frameName;
    const char *caption;
    int left, top, width, height; // the frame in its dialog, twips
    const char *boxName;
    int boxLeft, boxTop, boxWidth, boxHeight; // the colour box in the frame, twips
    const char *boxText; // at load
    int firstPicture; // the control number of swatch 1
    SwatchLayout layout;
};

// A frame holding a colour box and the 21 swatches; swatch n is the control "Picture" followed by
// firstPicture + n - 1, and a click on it writes its string into this group's box only.
class ColourPalette : public QGroupBox
{
    Q_OBJECT

public:
    ColourPalette(const PaletteGroup &group, QWidget *parent);

    QLineEdit *colourBox() const { return m_box; }

private:
    QLineEdit *m_box;
};
