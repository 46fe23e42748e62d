// What the program was started with.
#pragma once

#include <QStringList>

struct CommandLine
{
    // `arguments` does not include the program's own name.
    static CommandLine Parse(const QStringList& arguments);

    // An address or an absolute path, so that it means the same to another process. May be empty.
    QString name;

    // Another program asked for a server without a window, which this is not.
    bool embedded = false;
};
