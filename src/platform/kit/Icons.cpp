#include "platform/kit/Icons.h"

#include <QHash>

QIcon Icon(const QString& name)
{
    // Copies of an icon share the pictures that were rendered from it.
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found == icons.constEnd())
        found = icons.insert(name, QIcon(":/icons/" + name + ".svg"));
    return *found;
}
