#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// 15 twips to the pixel, fixed.
constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, rounding to the nearest (halves to even).
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
// A control's place given in twips (left, top, width, height), in pixels.
QRect twipsRect(int left, int top, int width, int height);

// Top-left that centres an outer size on the primary screen: (screen - size) / 2, in twips,
// then placed on whole pixels.
QPoint centredTopLeft(QSize outerSize, QSize screenSize);

// Centres a window on the primary screen by its outer size, the window manager's frame included,
// whether or not the window is mapped yet. Give the window its size first.
void centreOnScreen(QWidget *window);
// Centres a window's outer rectangle over another window's.
void centreOver(QWidget *window, QWidget *over);
// Puts the window's outer top-left corner, the window manager's frame included, at topLeft.
void placeOuterAt(QWidget *window, QPoint topLeft);

// The window above all others, or back among them, keeping its place and size.
void setTopmost(QWidget *window, bool topmost);
bool isTopmost(const QWidget *window);
