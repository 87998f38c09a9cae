/*
 * Asks the X server directly about a window's place, frame, stacking and focus, and sends it
 * activation requests and key presses. The queries go over Qt's own xcb connection and wait for
 * the reply, so they show the server's state at that moment; a window manager may still be working
 * on an earlier request, and a test may have to ask again. Without an X11 connection or a reply,
 * they return empty or false values. Window properties all pass through windowProperty(), which
 * takes them as lists of 32-bit values.
 */
#include "X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when Qt runs on another platform, such as offscreen; the callers check for it before
    // making a request.
    return x11 ? x11->connection() : nullptr;
}

// xcb allocates replies with malloc and leaves them to the caller, so they are released with free.
template<typename Reply> using Owned = std::unique_ptr<Reply, decltype(&free)>;

xcb_atom_t atomNamed(xcb_connection_t *c, const char *name)
{
    // The 0 is only_if_exists: an unknown name is created, so XCB_ATOM_NONE here means that the
    // request failed.
    Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr),
        &free);
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The X window of the window's current native window. Qt makes a new one when a window shown again
// has changed its stays-on-top flag, and QWidget::winId() may still name the old one.
xcb_window_t nativeId(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    // windowHandle() is null until the widget has a native window; winId() then creates one.
    return xcb_window_t(handle ? handle->winId() : window->winId());
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// length counts 32-bit units: the default 64 reads at most 256 bytes, and longer properties are
// cut off there.
QList<quint32> windowProperty(xcb_window_t window, const char *name, uint32_t length = 64)
{
    xcb_connection_t *c = connection();
    QList<quint32> values;
    if (!c) {
        return values;
    }
    const xcb_atom_t atom = atomNamed(c, name);
    if (atom == XCB_ATOM_NONE) {
        return values;
    }
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, length), nullptr),
        &free);
    // An unset property is answered with format 0, so it ends here as an empty list.
    if (!reply || reply->format != 32) {
        return values;
    }
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, and format 32 takes four per item: 16 bytes are 4 values.
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
        values.append(data[i]);
    }
    return values;
}

QList<quint32> property(QWidget *window, const char *name)
{
    return windowProperty(nativeId(window), name);
}

QList<quint32> rootProperty(const char *name)
{
    xcb_connection_t *c = connection();
    // A larger limit than the default, because the list of client windows grows with every window
    // on the desktop.
    return c ? windowProperty(rootOf(c), name, 4096) : QList<quint32>();
}

} // namespace

namespace X11Window {

QRect clientRect(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        return QRect();
    }
    const auto id = nativeId(window);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &free);
    // The position in the geometry reply is relative to the parent, which is the frame once the
    // window manager has wrapped the window. Translating the window's point 0,0 to the root gives
    // its place on the screen.
    Owned<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr),
        &free);
    if (!geometry || !place) {
        return QRect();
    }
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

QMargins frameExtents(QWidget *window)
{
    const QList<quint32> values = property(window, "_NET_FRAME_EXTENTS");
    if (values.size() != 4) {
        return QMargins();
    }
    // The property is ordered left, right, top, bottom, but QMargins takes left, top, right,
    // bottom. The values 1, 1, 24, 2 become QMargins(1, 24, 1, 2).
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

QRect outerRect(QWidget *window)
{
    // With those margins, a 300 by 200 client at 100,124 gives an outer rectangle at 99,100 of 302
    // by 226.
    return clientRect(window).marginsAdded(frameExtents(window));
}

bool isFramed(QWidget *window)
{
    xcb_connection_t *c = connection();
    // A window manager that sets no extents, or only zeros, makes this false however long a test
    // waits.
    if (!c || !window->isVisible() || frameExtents(window).isNull()) {
        return false;
    }
    const auto id = nativeId(window);
    Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &free);
    Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &free);
    // Mapped inside the window manager's frame, and where Qt believes it is.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && tree
        && tree->parent != tree->root && clientRect(window) == window->geometry();
}

QList<quint32> motifHints(QWidget *window)
{
    return property(window, "_MOTIF_WM_HINTS");
}

int stackingIndex(QWidget *window)
{
    return int(rootProperty("_NET_CLIENT_LIST_STACKING").indexOf(quint32(nativeId(window))));
}

bool isActive(QWidget *window)
{
    const QList<quint32> active = rootProperty("_NET_ACTIVE_WINDOW");
    // The property holds one window id; an empty list means that it is unset or couldn't be read.
    return !active.isEmpty() && active.constFirst() == quint32(nativeId(window));
}

bool hasInputFocus(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        return false;
    }
    Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &free);
    if (!focus) {
        return false;
    }
    const auto id = nativeId(window);
    const xcb_window_t root = rootOf(c);
    // The focus window, or one of its ancestors, is the window.
    for (xcb_window_t w = focus->focus; w != XCB_WINDOW_NONE && w != root;) {
        if (w == id) {
            return true;
        }
        Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &free);
        // The focus can also be the special value PointerRoot, which is no window: the query for
        // it fails and the answer is false.
        if (!tree) {
            return false;
        }
        w = tree->parent;
    }
    return false;
}

void activateThroughWindowManager(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        return;
    }
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = nativeId(window);
    message.type = atomNamed(c, "_NET_ACTIVE_WINDOW");
    // Source 2: a pager or taskbar, which acts for the user and is never refused.
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The event goes to the root window with the substructure masks, because the window manager
    // listens there; sent to the window itself, it would reach only this program.
    xcb_send_event(c, 0, rootOf(c),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    // No reply is awaited, so without the flush the event could stay in xcb's buffer.
    xcb_flush(c);
}

void typeKey(quint32 keysym)
{
    xcb_connection_t *c = connection();
    if (!c) {
        return;
    }
    const xcb_setup_t *setup = xcb_get_setup(c);
    // Both ends count: keycodes 8 to 255 are 248 keys.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Owned<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr),
        &free);
    if (!mapping) {
        return;
    }
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // The table holds perKey keysyms for each key in turn. With 7 per key and a lowest keycode of
    // 8, keycode 38 is i = 30 and its unshifted keysym is at index 210.
    const int perKey = mapping->keysyms_per_keycode;
    for (int i = 0; i < count; ++i) {
        // The unshifted keysym of the key.
        if (keysyms[i * perKey] == keysym) {
            // The first matching key is used. A keysym that needs Shift, such as a capital letter
            // on a usual layout, matches no key, and nothing is typed or reported.
            const auto keycode = uint8_t(setup->min_keycode + i);
            const xcb_window_t root = rootOf(c);
            xcb_test_fake_input(c, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, root, 0, 0, 0);
            // Without the release the server would hold the key down and could repeat it.
            xcb_test_fake_input(c, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, root, 0, 0, 0);
            xcb_flush(c);
            return;
        }
    }
}

} // namespace X11Window
