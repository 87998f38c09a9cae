/*
 * Finds a window's cascade place by fitting its size first and then wrapping the window count
 * round the places left.
 */
#include "editor/rules/DocumentPlacement.h"

#include <QtGlobal>

QRect newDocumentPlace(int created, QSize size, QSize area, int step)
{
    if (step <= 0) {
        return QRect(QPoint(0, 0), size.boundedTo(area).expandedTo(QSize(1, 1)));
    }
    // For an area of 800 x 600 and a step of 20, 200 pixels are reserved. A 500 x 300 window keeps
    // its size, has room 300 and so 16 places; with created 17 it opens at (20, 20).
    const int reserved = area.height() / (3 * step) * step;
    const QSize fitted = size.boundedTo(area - QSize(reserved, reserved)).expandedTo(QSize(1, 1));
    const int room = qMin(area.width() - fitted.width(), area.height() - fitted.height());
    const int places = 1 + qMax(0, room) / step;
    const int place = qMax(0, created) % places;
    return QRect(QPoint(place * step, place * step), fitted);
}
