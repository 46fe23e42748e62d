// One series of echo requests to a host, told line by line. Deleting it ends the series.
#pragma once

#include "platform/desktop/EchoSocket.h"
#include "platform/desktop/HostLookup.h"

#include <QTimer>

class CPingSeries : public QObject
{
    Q_OBJECT

public:
    CPingSeries(QString host, int count);

    void Start();

Q_SIGNALS:
    void Line(const QString& text);
    void Done();

private:
    void OnLookedUp(const HostAddresses& found);
    void OnReply(const EchoReply& reply);
    void OnTimeout();
    void SendNext();
    void End();

    QString m_strHost;
    int m_nCount;
    int m_sent = 0;
    QHostAddress m_destination;
    CEchoSocket m_socket;
    QTimer m_replyTimer;
};
