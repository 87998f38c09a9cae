/*
 * Shows a fixed-size box of labels on black in place of the frame and runs a banner through a list
 * of pictures on a timer. The constructor builds the controls, loads the pictures and starts the
 * timer; each tick then moves the counter on and swaps the banner's picture. The button, the keys
 * and the window's close box all end in closeEvent, which stops the timer and brings the frame
 * back.
 */
#include "editor/windows/about.h"

#include "editor/rules/BannerCycle.h"
#include "editor/windows/Resources.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const char *const ProgramIcon = ":/pictures/tarnwick32.png";

void paintOnBlack(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // Without this a child widget leaves its background to its parent, and the palette's Window
    // colour isn't painted.
    widget->setAutoFillBackground(true);
}

QFont arial(double points, bool bold)
{
    return designFont(QStringLiteral("Arial"), points, bold);
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &place,
    const QFont &font, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    paintOnBlack(label, colour);
    return label;
}

} // namespace

// The box deletes itself once closed, so the caller must not keep the returned pointer beyond
// that.
about *about::showAbout(QWidget *frame)
{
    frame->hide();
    auto *box = new about(frame);
    box->show();
    return box;
}

// The box has no parent widget, so the frame doesn't own it. The frame is held through a QPointer,
// which turns null should the frame be deleted first.
about::about(QWidget *frame)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_frame(frame)
{
    initResources();
    setObjectName(QStringLiteral("about"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The frame is hidden meanwhile: closing the box must bring it back, never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("About Tarnwick for Windows95"));
    setWindowIcon(QIcon(QLatin1String(ProgramIcon)));
    setFixedSize(twipsToPixels(5490), twipsToPixels(6105));
    paintOnBlack(this, Qt::white);

    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    QLabel *icon = addLabel(
        this, "Picture3", QString(), twipsRect(240, 120, 615, 495), font(), Qt::white, topLeft);
    icon->setPixmap(QPixmap(QLatin1String(ProgramIcon)));
    addLabel(this, "Label1", QStringLiteral("Tarnwick for "), twipsRect(1320, 240, 1695, 255),
        arial(12, true), Qt::white, topLeft);
    addLabel(this, "Label4", QStringLiteral("Windows"), twipsRect(2880, 240, 1095, 375),
        arial(12, true), QColor(0, 0, 255), topLeft);
    addLabel(this, "Label5", QStringLiteral("95"), twipsRect(3960, 240, 375, 375), arial(12, true),
        QColor(255, 0, 0), topLeft);
    m_banner = addLabel(
        this, "Picture2", QString(), twipsRect(360, 1440, 4815, 615), font(), Qt::white, topLeft);
    addLabel(this, "Label12", QStringLiteral("Version 1.06"), twipsRect(0, 2760, 5535, 255),
        arial(9.75, true), QColor(255, 255, 192), Qt::AlignHCenter | Qt::AlignTop);

    m_button = new QPushButton(QStringLiteral("Well all righty then..."), this);
    m_button->setObjectName(QStringLiteral("SSCommand1"));
    m_button->setGeometry(twipsRect(1320, 5640, 2895, 375));
    m_button->setFont(arial(7.5, false));
    connect(m_button, &QPushButton::clicked, this, &QWidget::close);

    for (int n = 1; n <= BannerPictureCount; ++n) {
        // The number is padded to two digits, so 1 loads banner01.png. Picture n lands at list
        // index n - 1.
        m_pictures.append(
            QPixmap(QStringLiteral(":/pictures/banner%1.png").arg(n, 2, 10, QLatin1Char('0'))));
    }

    centreOnScreen(this);
    connect(&m_timer, &QTimer::timeout, this, &about::Timer1_Timer);
    // The first tick comes 150 ms after this, once events are processed; until then the banner is
    // plain black.
    m_timer.start(150);
}

void about::Timer1_Timer()
{
    m_pictureCounter = nextBannerPicture(m_pictureCounter);
    // Picture numbers count from 1 and the list from 0, so the new number must lie between 1 and
    // BannerPictureCount. The counter's initial 0 is never used as an index, as it is moved on
    // first.
    m_banner->setPixmap(m_pictures.at(m_pictureCounter - 1));
}

void about::keyPressEvent(QKeyEvent *event)
{
    // The button is the box's default and its cancel button alike.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Goes through the clicked signal to close(), so a key takes the same path as the mouse.
        m_button->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void about::closeEvent(QCloseEvent *event)
{
    m_timer.stop();
    // Shown before this box goes, so there is never a moment without a visible window.
    if (m_frame) {
        m_frame->show();
    }
    // Lets the close go ahead, upon which WA_DeleteOnClose deletes the box.
    event->accept();
}
