// The addresses of the pages that were open at the last exit.
#pragma once

#include <QStringList>

namespace StoredPageList {

// In stored order, which is from the last tab to the first.
QStringList Load();
void Save(const QStringList& addressesInTabOrder);

} // namespace StoredPageList
