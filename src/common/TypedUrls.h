// The stored list of typed addresses, newest first.
#pragma once

#include <QStringList>

namespace TypedUrls {

QStringList Load();
void Save(const QStringList& addresses);

// Letter case and a final slash make no difference.
bool Contains(const QStringList& addresses, const QString& address);

} // namespace TypedUrls
