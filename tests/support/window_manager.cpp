/*
 * Asks the X server directly, through Qt's own xcb connection, for window manager properties and
 * window geometry. Each public function returns an empty value when the application is not on X11
 * or a reply is missing. property reads a property's raw bytes, cardinals reads them as 32-bit
 * values, and name, frameOf and clientOnScreen build on those two.
 */
#include "tests/support/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace window_manager {

namespace {

// xcb replies are allocated with malloc and must be released with free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// only_if_exists is 0, so an unknown name is created rather than failing.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The bytes of a window's property; empty when it has none.
std::vector<char> property(xcb_connection_t* c, xcb_window_t window, const char* name) {
    // The length is counted in 32-bit units, so at most 4096 bytes are read, of any type.
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!reply) return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {bytes, bytes + xcb_get_property_value_length(reply.get())};
}

std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, const char* name) {
    const std::vector<char> bytes = property(c, window, name);
    // Trailing bytes beyond a multiple of four are dropped; values are taken in host byte order.
    std::vector<uint32_t> values(bytes.size() / sizeof(uint32_t));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(uint32_t));
    return values;
}

}  // namespace

QString name() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    // The root's check property holds a child window's id, and that window carries the manager's
    // name.
    const std::vector<uint32_t> check = cardinals(c, root(c), "_NET_SUPPORTING_WM_CHECK");
    if (check.empty()) return {};
    const std::vector<char> text = property(c, check.front(), "_NET_WM_NAME");
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QMargins frameOf(const QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const std::vector<uint32_t> e =
        cardinals(c, xcb_window_t(window.winId()), "_NET_FRAME_EXTENTS");
    // Anything but four values counts as no frame; extents 4, 5, 20, 6 become QMargins(4, 20, 5,
    // 6).
    if (e.size() != 4) return {};
    // The property's order is left, right, top, bottom.
    return {int(e[0]), int(e[2]), int(e[1]), int(e[3])};
}

QRect clientOnScreen(const QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const auto id = xcb_window_t(window.winId());
    Reply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    // The geometry's position is relative to the parent window, so the size comes from it and the
    // position from translating the origin to root coordinates.
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root(c), 0, 0),
                                        nullptr),
        &std::free);
    if (!size || !at) return {};
    return {at->dst_x, at->dst_y, size->width, size->height};
}

}  // namespace window_manager
