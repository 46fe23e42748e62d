// A desktop whose programs do nothing but write down how they were started.
#pragma once

#include <QStringList>

// Hides the machine's own programs. The desktop's registry is read once, so all calls must come before
// the first test function. `entry` holds the lines of the desktop entry other than its name and command.
void InstallRecordingProgram(const QString& name, const QString& placeholder, const QString& entry);

// Waits until a program has been started, and gives its name followed by its arguments.
QStringList NextRecordedStart();
