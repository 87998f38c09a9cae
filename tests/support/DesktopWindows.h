#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Waits for what the desktop tests see on the X server under openbox.

// True once the window is framed by the window manager where Qt placed it.
bool framed(QWidget *window);
// The outer rectangle the X server holds, once the window is framed where Qt asked.
bool outerSettles(QWidget *window, QRect *outer);
// Activates the window as a click on its caption bar does; true once the window manager calls it
// active.
bool activated(QWidget *window);

// What a modal box looked like on the X server.
struct BoxSeen
{
    QString title; // empty when no box came up
    bool aboveAll = false; // stacked above every window of `under`
    bool active = false; // the window manager's active window, with the X input focus
    bool answeredByKey = false; // Escape typed on the keyboard closed it
};

// Runs a command that raises one of the program's own modal boxes (the production dialogs stand in
// for the installed ones meanwhile), looks at the box, then types Escape to answer it. A box that
// the key does not close is rejected, so the command always returns.
BoxSeen raiseBox(const std::function<void()> &command, const QList<QWidget *> &under);
