#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// The border and caption bar that the window manager draws around a top-level window. Known once
// the window is mapped; before that the window manager is asked for them
// (_NET_REQUEST_FRAME_EXTENTS) and the answer awaited for a short while. Without a window manager
// the margins are zero.
QMargins windowFrameExtents(const QWidget *window);

// The window's size with the window manager's frame.
QSize outerSize(const QWidget *window);
