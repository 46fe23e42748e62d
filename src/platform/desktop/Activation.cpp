#include "platform/desktop/Activation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// A message of the startup notification protocol travels in pieces of this many bytes.
constexpr qsizetype StartupInfoPiece = 20;
constexpr uint32_t SourceIsApplication = 1;

xcb_atom_t AtomOf(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Qt keeps the time of the last input on a window of its own, when the window manager supports that.
xcb_window_t UserTimeWindowOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto cookie = xcb_get_property(
        connection, 0, window, AtomOf(connection, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    xcb_window_t found = window;
    if (reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        found = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return found;
}

// The launcher shows the start as busy until the program that it started says that it has finished.
void EndStartupNotice(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                      const QByteArray& id)
{
    QByteArray message = "remove: ID=\"" + QByteArray(id).replace('\\', "\\\\").replace('"', "\\\"") + '"';
    message += '\0';
    const xcb_atom_t begin = AtomOf(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = AtomOf(connection, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += StartupInfoPiece) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        const QByteArray piece = message.mid(at, StartupInfoPiece);
        std::copy(piece.begin(), piece.end(), event.data.data8);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
}

// The id ends with the time of the user's action, which the window manager weighs against the focused
// window's.
uint32_t TimeOf(const QByteArray& startupId)
{
    static const QRegularExpression time("_TIME(\\d+)$");
    const QRegularExpressionMatch match = time.match(QString::fromLatin1(startupId));
    return match.hasMatch() ? match.captured(1).toUInt() : uint32_t{XCB_CURRENT_TIME};
}

void BringForwardOnX11(QWidget& window, const QByteArray& startupId)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || startupId.isEmpty())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, AtomOf(connection, "_NET_STARTUP_ID"),
                        AtomOf(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(startupId.size()),
                        startupId.constData());
    if (const uint32_t time = TimeOf(startupId); time != XCB_CURRENT_TIME) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, UserTimeWindowOf(connection, id),
                            AtomOf(connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1, &time);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = AtomOf(connection, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = SourceIsApplication;
        event.data.data32[1] = time;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    }
    EndStartupNotice(connection, id, root, startupId);
    xcb_flush(connection);
}

} // namespace

QByteArray Activation::TokenOfThisStart()
{
    static const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    return token;
}

QByteArray Activation::StartupIdOfThisStart()
{
    static const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    return id;
}

void Activation::BringForward(QWidget& window, const QByteArray& activationToken, const QByteArray& startupId)
{
    // A Wayland window takes the token from here when it asks to be activated, once.
    if (QGuiApplication::platformName().startsWith("wayland") && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.raise();
    window.activateWindow();
    // Desktops that run X11 programs under Wayland take the token for a startup id.
    BringForwardOnX11(window, startupId.isEmpty() ? activationToken : startupId);
}
