// Facts about the machine and the user.
#pragma once

#include <QString>

class QProcess;

struct MemoryStatus
{
    qint64 availableBytes = 0;
    qint64 totalBytes = 0;
};

MemoryStatus GetMemoryStatus();

bool IsSuperuser();

// Empty when it cannot be read.
QString GetUserName();

// The child that `process` starts is killed when this process ends, even by a crash.
void EndWithThisProcess(QProcess& process);
