/*
 * Measures the frame around a top-level window. On X11 the margins come from the
 * _NET_FRAME_EXTENTS property; when it is not set yet, the window manager is asked to set it and a
 * local event loop waits for the change or a timeout. On other platforms Qt's frame and inner
 * geometry are subtracted. Callers may therefore be held for up to AnswerTimeoutMs while other
 * events are handled.
 */
#include "WindowFrame.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Long enough for a busy window manager, short enough that a silent one costs little.
constexpr int AnswerTimeoutMs = 1000;

// Null when there is no application object or Qt does not run on X11; windowFrameExtents then
// falls back to Qt's geometry.
xcb_connection_t *x11Connection()
{
    const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 is only_if_exists: a name the server doesn't know yet is created, so XCB_ATOM_NONE
    // comes back only when the request fails.
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window property, empty when it is not set.
QList<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    // The limit counts 32-bit units, so at most 1024 values are read and a longer list is cut
    // there.
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &free);
    QList<uint32_t> values;
    // A property that isn't set has format 0, so it leaves here with the empty list too.
    if (!reply || reply->format != 32) {
        return values;
    }
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make the four values of a frame.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        values.append(data[i]);
    }
    return values;
}

// Fewer or more than four values count as no answer. The property's order differs from that of
// QMargins: 5, 5, 30, 6 becomes left 5, top 30, right 5, bottom 6.
std::optional<QMargins> extentsProperty(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const QList<uint32_t> values = property(connection, window, extents);
    if (values.size() != 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether a window manager runs that answers frame-extent requests.
bool windowManagerAnswers(xcb_connection_t *connection, xcb_atom_t request)
{
    const xcb_window_t root = rootWindow(connection);
    // A running window manager sets this property on the root window; without it a request would
    // only wait for the timeout.
    if (property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK")).isEmpty()) {
        return false;
    }
    return property(connection, root, atom(connection, "_NET_SUPPORTED")).contains(request);
}

// Ends a local event loop when the window's frame extents are set.
class ExtentsWatch : public QAbstractNativeEventFilter
{
public:
    ExtentsWatch(xcb_window_t window, xcb_atom_t extents, QEventLoop *loop)
        : m_window(window)
        , m_extents(extents)
        , m_loop(loop)
    {
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks events sent by another client; it is masked off so that the type
        // compares equal either way.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
            if (notify->window == m_window && notify->atom == m_extents) {
                m_loop->quit();
            }
        }
        // False lets Qt handle the event as well, even the one that ended the wait.
        return false;
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_extents;
    QEventLoop *m_loop;
};

// The X window behind the window now. Qt makes a new one when a window whose stays-on-top flag
// changed is shown again, and QWidget::winId() may still name the old one.
xcb_window_t nativeWindow(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return xcb_window_t(handle ? handle->winId() : window->winId());
}

QMargins askWindowManager(xcb_connection_t *connection, const QWidget *window)
{
    const xcb_window_t id = nativeWindow(window);
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (const std::optional<QMargins> known = extentsProperty(connection, id, extents)) {
        return *known;
    }
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerAnswers(connection, request)) {
        return QMargins();
    }

    QEventLoop loop;
    ExtentsWatch watch(id, extents, &loop);
    // The filter goes in before the request is sent, so that the change can't slip past it.
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&watch);
    // Ends the wait when no answer comes. With the loop as its context, a timer still pending when
    // the loop is destroyed does nothing.
    QTimer::singleShot(AnswerTimeoutMs, &loop, &QEventLoop::quit);

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The request goes to the root window, where the window manager listens; message.window says
    // which window it is about.
    xcb_send_event(connection, 0, rootWindow(connection),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The answer may have come before the filter saw any event.
    if (!extentsProperty(connection, id, extents)) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&watch);
    // Read again, as the loop ends in the same way for an answer and a timeout; after a timeout
    // the margins are zero.
    return extentsProperty(connection, id, extents).value_or(QMargins());
}

} // namespace

QMargins windowFrameExtents(const QWidget *window)
{
    const QWidget *top = window->window();
    if (xcb_connection_t *connection = x11Connection()) {
        return askWindowManager(connection, top);
    }
    // QRect::right() is left + width - 1 on both sides, so the 1 cancels out: outer 100 wide 210
    // and inner 105 wide 200 give 309 - 304 = 5.
    const QRect outer = top->frameGeometry();
    const QRect inner = top->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QSize outerSize(const QWidget *window)
{
    const QMargins margins = windowFrameExtents(window);
    // Opposite margins add up: 800 x 600 with 5 left, 5 right, 30 top and 6 bottom gives 810 x
    // 636.
    return window->window()->size().grownBy(margins);
}
