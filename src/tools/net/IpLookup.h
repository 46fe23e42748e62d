// Shows the IP addresses of this machine or of a server, and puts them on the clipboard.
#pragma once

#include <QUrl>

class QWidget;

void ShowMyIp(QWidget& owner);

// Returns at once; the message comes when the name has been looked up.
void ShowIpOfAddress(const QString& address, QWidget& owner);

// An http, https or ftp address.
bool IsServerAddress(const QUrl& address);
