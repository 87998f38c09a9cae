#include "X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template<typename Reply> using Owned = std::unique_ptr<Reply, decltype(&free)>;

QList<quint32> property(QWidget *window, const char *name)
{
    xcb_connection_t *c = connection();
    QList<quint32> values;
    if (!c) {
        return values;
    }
    Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr),
        &free);
    if (!atom) {
        return values;
    }
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(c,
                                              xcb_get_property(c, 0, xcb_window_t(window->winId()),
                                                  atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                              nullptr),
        &free);
    if (!reply || reply->format != 32) {
        return values;
    }
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
        values.append(data[i]);
    }
    return values;
}

} // namespace

namespace X11Window {

QRect clientRect(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        return QRect();
    }
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &free);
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
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

QRect outerRect(QWidget *window)
{
    return clientRect(window).marginsAdded(frameExtents(window));
}

bool isFramed(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isVisible() || frameExtents(window).isNull()) {
        return false;
    }
    const auto id = xcb_window_t(window->winId());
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

} // namespace X11Window
