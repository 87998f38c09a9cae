/*
 * Works out places for windows from their sizes and flags alone and moves nothing itself. Both
 * functions return one entry per window at that window's own index, unset where the arrangement
 * passes it over, so the caller matches places to windows by position.
 */
#include "editor/rules/WindowArrangement.h"

#include <QtGlobal>

QList<std::optional<QRect>> tiledPlaces(const QList<ArrangedWindow> &windows, QSize area)
{
    int tiled = 0;
    for (const ArrangedWindow &window : windows) {
        tiled += window.shown && !window.minimized ? 1 : 0;
    }
    QList<std::optional<QRect>> places(windows.size());
    if (tiled == 0) {
        return places;
    }
    // Can't divide by zero after the return above. Three windows in a height of 100 get 33 each,
    // at 0, 33 and 66.
    const int height = area.height() / tiled;
    int top = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i].shown && !windows[i].minimized) {
            places[i] = QRect(0, top, area.width(), height);
            top += height;
        }
    }
    return places;
}

QList<std::optional<QRect>> iconPlaces(const QList<ArrangedWindow> &windows, QSize area)
{
    QList<std::optional<QRect>> places(windows.size());
    int left = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (!windows[i].shown || !windows[i].minimized) {
            continue;
        }
        const QSize size = windows[i].size;
        // With a width of 100 and icons 40 wide, the third would end at 120 and so opens a new
        // row.
        if (left > 0 && left + size.width() > area.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        places[i] = QRect(QPoint(left, bottom - size.height()), size);
        left += size.width();
        rowHeight = qMax(rowHeight, size.height());
    }
    return places;
}
