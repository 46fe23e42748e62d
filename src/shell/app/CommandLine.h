// What the program was started with.
#pragma once

#include <QStringList>

struct CommandLine
{
    // `arguments` does not include the program's own name.
    static CommandLine Parse(const QStringList& arguments);

    // Addresses or absolute paths, so that they mean the same to another process; no more than a start
    // opens.
    QStringList names;

    // Another program asked for a server without a window, which this is not.
    bool embedded = false;
};
