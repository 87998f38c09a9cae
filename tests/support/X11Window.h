#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

// What the X server holds for a top-level window, read independently of Qt's own bookkeeping.
namespace X11Window {

// The client window's rectangle in root coordinates.
QRect clientRect(QWidget *window);
// _NET_FRAME_EXTENTS as the window manager set it; null margins when unset.
QMargins frameExtents(QWidget *window);
// The outer rectangle: client and frame.
QRect outerRect(QWidget *window);
// True once the window is mapped inside the window manager's frame, where Qt placed it.
bool isFramed(QWidget *window);
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status; empty when unset.
QList<quint32> motifHints(QWidget *window);

// Motif function bits.
constexpr quint32 MotifFunctionsGiven = 1;
constexpr quint32 MotifMinimize = 8;
constexpr quint32 MotifMaximize = 16;

} // namespace X11Window
