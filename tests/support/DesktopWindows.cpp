/*
 * Waits until the X server and the window manager show what a desktop test expects, asking
 * repeatedly until it holds or WindowManagerWait has passed. raiseBox does its looking from a
 * timer while the command is held in the box's event loop, so BoxSeen is filled before the command
 * returns.
 */
#include "DesktopWindows.h"

#include "X11Window.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
// Generous: on a loaded machine the window manager may take seconds to frame a window, and a wait
// that holds returns as soon as it does.
constexpr int WindowManagerWait = 20000;
} // namespace

bool framed(QWidget *window)
{
    return QTest::qWaitFor([window] { return X11Window::isFramed(window); }, WindowManagerWait);
}

bool outerSettles(QWidget *window, QRect *outer)
{
    return QTest::qWaitFor(
        [window, outer] {
            *outer = X11Window::outerRect(window);
            // Being framed isn't enough, the sizes must agree too: a 200 by 100 window with a
            // frame of 20 above and 1 on the other sides settles at 202 by 121.
            return X11Window::isFramed(window)
                && outer->size() == window->size().grownBy(X11Window::frameExtents(window));
        },
        WindowManagerWait);
}

bool activated(QWidget *window)
{
    X11Window::activateThroughWindowManager(window);
    return QTest::qWaitFor([window] { return X11Window::isActive(window); }, WindowManagerWait);
}

BoxSeen raiseBox(const std::function<void()> &command, const QList<QWidget *> &under)
{
    BoxSeen seen;
    // Runs inside the box's own event loop; stopped unused when no box came up.
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&seen, &under] {
        // Turns null if the box is deleted during a wait, which is why the waits below test it
        // first.
        QPointer<QWidget> box;
        const bool shown = QTest::qWaitFor(
            [&box] {
                box = QApplication::activeModalWidget();
                return box && X11Window::isFramed(box);
            },
            WindowManagerWait);
        if (shown) {
            seen.title = box->windowTitle();
            seen.aboveAll = QTest::qWaitFor(
                [&box, &under] {
                    for (QWidget *window : under) {
                        if (!box
                            || X11Window::stackingIndex(window) >= X11Window::stackingIndex(box)) {
                            return false;
                        }
                    }
                    return true;
                },
                WindowManagerWait);
            seen.active = QTest::qWaitFor(
                [&box] { return box && X11Window::isActive(box) && X11Window::hasInputFocus(box); },
                WindowManagerWait);
            X11Window::typeKey(X11Window::KeyEscape);
            seen.answeredByKey
                = QTest::qWaitFor([&box] { return !box || !box->isVisible(); }, WindowManagerWait);
        }
        // A box still open here, even one that was never framed, would keep command() from
        // returning.
        if (auto *dialog = qobject_cast<QDialog *>(box.data()); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    });
    look.start(0);
    // Fetched before the swap, so that the same dialogs can be put back after the command.
    Dialogs &installed = Dialogs::current();
    Dialogs::install(nullptr);
    command();
    Dialogs::install(&installed);
    look.stop();
    return seen;
}
