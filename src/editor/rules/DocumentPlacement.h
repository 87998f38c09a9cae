#pragma once

#include <QRect>

// Where a new document window opens in the frame's client area, as the old client area placed new
// children: on the next of the cascade places that step down and right by `step` pixels, starting
// again at the top left once a window would reach past the area; `created` counts the windows
// made before it. A window takes its design size where the area leaves room for a few cascade
// steps (one per three steps of the area's height) and is made smaller where it does not, so that
// no window opens partly outside the area.
QRect newDocumentPlace(int created, QSize size, QSize area, int step);
