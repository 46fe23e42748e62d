// Facts about the machine and the user.
#pragma once

#include <QStringList>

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

// The arguments after the program's name. One that names a file by bytes that are not UTF-8 becomes that
// file's address, which keeps the bytes, since no text would name the file.
QStringList ArgumentsOf(int argc, char* argv[]);
