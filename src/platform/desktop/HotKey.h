// Ctrl and a letter, grabbed for the whole desktop while the object lives.
#pragma once

#include <QSocketNotifier>

#include <memory>

struct xcb_connection_t;

class CHotKey : public QObject
{
    Q_OBJECT

public:
    // Null when no grab can be had: another program has the key, or the desktop is not X11.
    static std::unique_ptr<CHotKey> Register(char lowerCaseLetter);
    ~CHotKey() override;

Q_SIGNALS:
    void Pressed();

private:
    explicit CHotKey(xcb_connection_t* connection);

    bool Grab(char lowerCaseLetter);
    void ReadEvents();

    xcb_connection_t* m_connection;
    QSocketNotifier m_notifier;
    bool m_isDown = false;
};
