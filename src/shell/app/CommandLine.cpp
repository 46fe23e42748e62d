/*
 * Sorts the arguments into an embedding flag and at most 100 names, dropping empty ones and other
 * dashed switches.
 */
#include "shell/app/CommandLine.h"

#include <QFileInfo>

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    static const QStringList embeddingSwitches{"/Embedding", "-Embedding", "/Automation", "-Automation"};
    constexpr qsizetype MostNames = 100;

    CommandLine line;
    for (const QString& argument : arguments) {
        // Tested first, since "/Embedding" has no leading dash and would otherwise pass for a
        // name.
        if (embeddingSwitches.contains(argument, Qt::CaseInsensitive))
            line.embedded = true;
        else if (line.names.size() < MostNames && !argument.isEmpty() && !argument.startsWith('-'))
            line.names.append(QFileInfo::exists(argument) ? QFileInfo(argument).absoluteFilePath()
                                                          : argument);
    }
    return line;
}
