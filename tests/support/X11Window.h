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

// The window's place in the window manager's stacking order (_NET_CLIENT_LIST_STACKING), counted
// from the bottom; -1 when the window manager does not list it.
int stackingIndex(QWidget *window);
// True when the window manager calls the window active (_NET_ACTIVE_WINDOW).
bool isActive(QWidget *window);
// True when the X server's input focus is on the window or inside it, so typed keys reach it.
bool hasInputFocus(QWidget *window);
// Asks the window manager to activate the window as a taskbar or a click on its caption bar does.
void activateThroughWindowManager(QWidget *window);
// Presses and releases a key on the X server's keyboard, as a person types it: it goes to whatever
// window has the input focus. keysym is an X keysym (Latin-1 letters are their own code).
void typeKey(quint32 keysym);

// X keysyms the tests type.
constexpr quint32 KeyReturn = 0xff0d;
constexpr quint32 KeyEscape = 0xff1b;

// Motif function bits.
constexpr quint32 MotifFunctionsGiven = 1;
constexpr quint32 MotifMinimize = 8;
constexpr quint32 MotifMaximize = 16;

} // namespace X11Window
