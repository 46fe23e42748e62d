#include "shell/app/CommandLine.h"

#include <QFileInfo>

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    static const QStringList embeddingSwitches{"/Embedding", "-Embedding", "/Automation", "-Automation"};

    CommandLine line;
    for (const QString& argument : arguments) {
        if (embeddingSwitches.contains(argument, Qt::CaseInsensitive))
            line.embedded = true;
        else if (line.name.isEmpty() && !argument.startsWith('-'))
            line.name = QFileInfo::exists(argument) ? QFileInfo(argument).absoluteFilePath() : argument;
    }
    return line;
}
