// Facts about the machine and the user.
#pragma once

#include <QtGlobal>

struct MemoryStatus
{
    qint64 availableBytes = 0;
    qint64 totalBytes = 0;
};

MemoryStatus GetMemoryStatus();

bool IsSuperuser();
