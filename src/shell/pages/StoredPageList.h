// The addresses of the pages that were open at the last exit.
#pragma once

#include <QStringList>

namespace StoredPageList {

// In stored order, which is from the last tab to the first.
QStringList Load();

struct Pages
{
    QStringList addresses; // in tab order
    int current = 0;       // an index of `addresses`, or 0
};
Pages LoadInTabOrder();

// The list keeps its stored order, last tab first, which other versions read.
void Save(const QStringList& addressesInTabOrder, int current = 0);

} // namespace StoredPageList
