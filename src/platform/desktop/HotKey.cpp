#include "platform/desktop/HotKey.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace {

template <class Reply>
auto Owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, &std::free);
}

// The key symbol of a Latin letter is its character code. 0 when the keyboard lacks it.
xcb_keycode_t KeyCodeOf(xcb_connection_t* connection, char letter)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto keyCount = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto map = Owned(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, keyCount), nullptr));
    if (!map)
        return 0;

    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int level = 0; level < map->keysyms_per_keycode; ++level) {
        for (int key = 0; key < keyCount; ++key) {
            if (symbols[key * map->keysyms_per_keycode + level] == static_cast<xcb_keysym_t>(letter))
                return static_cast<xcb_keycode_t>(setup->min_keycode + key);
        }
    }
    return 0;
}

} // namespace

// The grab has a connection of its own, and so ends with it.
std::unique_ptr<CHotKey> CHotKey::Register(char lowerCaseLetter)
{
    if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland")
        return nullptr;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    std::unique_ptr<CHotKey> hotKey(new CHotKey(connection));
    return hotKey->Grab(lowerCaseLetter) ? std::move(hotKey) : nullptr;
}

CHotKey::CHotKey(xcb_connection_t* connection)
    : m_connection(connection), m_notifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &CHotKey::ReadEvents);
}

CHotKey::~CHotKey()
{
    m_notifier.setEnabled(false);
    xcb_disconnect(m_connection);
}

bool CHotKey::Grab(char lowerCaseLetter)
{
    const xcb_keycode_t key = KeyCodeOf(m_connection, lowerCaseLetter);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

    // To the server, Caps Lock and Num Lock are modifiers like any other.
    constexpr int CapsLock = XCB_MOD_MASK_LOCK;
    constexpr int NumLock = XCB_MOD_MASK_2;
    return key != 0 &&
           std::ranges::all_of(std::array{0, CapsLock, NumLock, CapsLock | NumLock}, [&](int locks) {
               const auto request = xcb_grab_key_checked(m_connection, 0, root, XCB_MOD_MASK_CONTROL | locks,
                                                         key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
               return !Owned(xcb_request_check(m_connection, request));
           });
}

// The key counts when it comes up. Until then the grab holds the keyboard, so that no window could get
// the focus. A held key repeats as a release that a press follows at once, which must not count.
void CHotKey::ReadEvents()
{
    constexpr int KindBits = 0x7F;
    bool released = false;
    while (const auto event = Owned(xcb_poll_for_event(m_connection))) {
        const int kind = event->response_type & KindBits;
        if (kind == XCB_KEY_PRESS) {
            m_isDown = true;
            released = false;
        } else if (kind == XCB_KEY_RELEASE) {
            released = std::exchange(m_isDown, false) || released;
        }
    }
    if (xcb_connection_has_error(m_connection))
        m_notifier.setEnabled(false);
    if (released)
        Q_EMIT Pressed();
}
