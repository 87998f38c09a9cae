#pragma once

#include <QList>
#include <QRect>

#include <optional>

// A document window as the Window menu's arrangements see it.
struct ArrangedWindow
{
    QSize size;
    bool shown = true;
    bool minimized = false;
};

// Tile: the shown windows that are not minimised, one above the other in the order given, each as
// wide as the client area and as high as an equal share of it (what the division leaves over stays
// free at the bottom). The others get no place and stay where they are.
QList<std::optional<QRect>> tiledPlaces(const QList<ArrangedWindow> &windows, QSize area);

// Arrange Icons: the shown minimised windows side by side from the bottom left of the client area,
// in the order given; an icon that would reach past a row's right end begins a row above it,
// raised by the tallest icon of the row below. An icon first in its row stays in it however wide.
// The others get no place and stay where they are.
QList<std::optional<QRect>> iconPlaces(const QList<ArrangedWindow> &windows, QSize area);
