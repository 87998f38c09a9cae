/*
 * Converts between twips and pixels and places top-level windows by their outer rectangle. The
 * centring functions measure the frame, compute the corner with centredTopLeft and pass both to
 * the inner placeOuterAt, so the frame is measured once per placement.
 */
#include "Geometry.h"

#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

int twipsToPixels(double twips)
{
    // 255 twips give 17 pixels. Halves go to the even neighbour in the default rounding mode: 7.5
    // twips give 0 and 22.5 give 2.
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return double(pixels) * TwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QPoint centredTopLeft(QSize outerSize, QSize screenSize)
{
    // Halving is done in twips as a double, so an odd difference is rounded only once, at the end:
    // 601 spare pixels are 9015 twips, half is 4507.5, and that gives 300 pixels.
    const double left = (pixelsToTwips(screenSize.width()) - pixelsToTwips(outerSize.width())) / 2;
    const double top = (pixelsToTwips(screenSize.height()) - pixelsToTwips(outerSize.height())) / 2;
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

namespace {
void placeOuterAt(QWidget *window, QPoint topLeft, const QMargins &frame)
{
    // setGeometry takes the rectangle inside the frame, so the frame's left and top widths are
    // added to the wanted outer corner.
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}
} // namespace

void placeOuterAt(QWidget *window, QPoint topLeft)
{
    placeOuterAt(window, topLeft, windowFrameExtents(window));
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QMargins frame = windowFrameExtents(window);
    const QPoint topLeft = centredTopLeft(window->size().grownBy(frame), area.size());
    // The centred corner is relative to the screen, which needn't start at 0,0 on a desktop with
    // several screens.
    placeOuterAt(window, area.topLeft() + topLeft, frame);
}

void centreOver(QWidget *window, QWidget *over)
{
    const QMargins frame = windowFrameExtents(window);
    const QMargins overFrame = windowFrameExtents(over);
    const QRect overOuter = over->geometry().marginsAdded(overFrame);
    const QSize outer = window->size().grownBy(frame);
    placeOuterAt(window, overOuter.topLeft() + centredTopLeft(outer, overOuter.size()), frame);
}

void setTopmost(QWidget *window, bool topmost)
{
    // Leaving early spares the window being hidden and shown again for nothing.
    if (isTopmost(window) == topmost) {
        return;
    }
    const bool wasVisible = window->isVisible();
    // Visibility and place must be read before the flag changes. A window that was hidden stays
    // hidden.
    const QRect place = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing a window flag hides the window; put it back where it was.
    window->setGeometry(place);
    if (wasVisible) {
        window->show();
    }
}

bool isTopmost(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}
