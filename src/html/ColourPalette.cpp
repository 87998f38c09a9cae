/*
 * Builds a colour group for the HTML dialogs: a frame, an editable colour box and one clickable
 * swatch per table entry. Releasing the left button over a swatch emits its signal, and the
 * palette answers by writing that swatch's string into its own box. The dialogs read only the box,
 * so a typed colour counts as much as a picked one.
 */
#include "ColourPalette.h"

#include "DialogLook.h"

#include "platform/Controls.h"

#include <QLineEdit>
#include <QMouseEvent>

SwatchBox::SwatchBox(int number, QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Tab passes over the swatches, and clicking one leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(swatch(number).backColour));
    // A plain frame is drawn in WindowText, so this sets the border colour.
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

void SwatchBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click ends on the swatch it began on, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

ColourPalette::ColourPalette(const PaletteGroup &group, QWidget *parent)
    : QGroupBox(QString::fromLatin1(group.caption), parent)
{
    placeControl(this, group.frameName, group.left, group.top, group.width, group.height);
    setFont(captionFont());
    m_box = placed(singleLineBox(this, QString::fromLatin1(group.boxText)), group.boxName,
        group.boxLeft, group.boxTop, group.boxWidth, group.boxHeight);
    // Set explicitly, since the box would otherwise inherit the frame's caption font.
    m_box->setFont(boxFont());
    for (int n = 1; n <= SwatchCount; ++n) {
        const QPoint place = swatchPlace(group.layout, n);
        // With firstPicture 22, swatch 1 is Picture22 and swatch 21 is Picture42.
        const QByteArray name = "Picture" + QByteArray::number(group.firstPicture + n - 1);
        auto *box = placed(
            new SwatchBox(n, this), name.constData(), place.x(), place.y(), SwatchSize, SwatchSize);
        connect(box, &SwatchBox::clicked, m_box,
            [this, n] { m_box->setText(QString::fromLatin1(swatch(n).string)); });
    }
}
