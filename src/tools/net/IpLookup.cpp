/*
 * Collects IP addresses, of this machine or of a host that is looked up, and passes both kinds to
 * one routine that copies and shows them. An address is first checked step by step, each failure
 * with a message of its own, and just its host is looked up.
 */
#include "tools/net/IpLookup.h"

#include "platform/desktop/HostLookup.h"
#include "platform/kit/Clipboard.h"
#include "platform/kit/Dialogs.h"

#include <QCoreApplication>

namespace {

void ShowAddresses(const QString& heading, const HostAddresses& addresses, QWidget& owner)
{
    QString lines;
    for (const QHostAddress& address : addresses)
        lines += address.toString() + '\n';
    CopyTextToClipboard(lines);
    PostMessage(&owner, heading + lines + "You can Paste it from clipboard.", QMessageBox::Information);
}

void ShowIpOfHost(const QString& host, QWidget& owner)
{
    // The host is captured by value because the answer can come after this function has returned.
    LookUpHost(host, &owner, [host, &owner](const HostAddresses& found) {
        if (const HostAddresses addresses = OnlyIpv4(found); !addresses.isEmpty())
            ShowAddresses(host + "'s IP is:\r\n", addresses, owner);
        else
            PostMessage(&owner, QCoreApplication::translate("IpLookup", "Getting the IP address failed."));
    });
}

} // namespace

void ShowMyIp(QWidget& owner)
{
    ShowAddresses("Your IP is:\r\n", MachineAddresses(), owner);
}

void ShowIpOfAddress(const QString& address, QWidget& owner)
{
    const QUrl url(address.trimmed());
    if (address.isEmpty())
        PostMessage(&owner, "Address is empty.");
    else if (!url.isValid() || url.isRelative())
        PostMessage(&owner, "Parse URL in Address Bar error.");
    else if (!IsServerAddress(url))
        PostMessage(&owner, "URL in Address Bar is invalid internet address!");
    else
        ShowIpOfHost(url.host(), owner);
}

bool IsServerAddress(const QUrl& address)
{
    return address.isValid() && QStringList{"http", "https", "ftp"}.contains(address.scheme());
}
