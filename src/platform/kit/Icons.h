// The program's icons, by their names in res/icons.
#pragma once

#include <QIcon>

QIcon Icon(const QString& name);
