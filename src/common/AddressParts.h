// Taking addresses apart. A text without a scheme is no address here.
#pragma once

#include <QStringList>

// Empty when the address names no server.
QString ServerOf(const QString& address);

// The folders above an http, https, ftp or file address, nearest first.
QString ParentOf(const QString& address);
QStringList ParentsOf(const QString& address);

// Whether `address` is on the host of `site` or on one of its subdomains. All files are one site.
bool IsInDomainOf(const QString& address, const QString& site);
