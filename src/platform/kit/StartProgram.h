// Starting another program on the user's command, with a message when that cannot be done.
#pragma once

#include "platform/desktop/Programs.h"

class QWidget;

// `whenMissing` is the message for no program at all.
void StartProgram(QWidget* parent, const std::optional<Program>& program, const QList<QUrl>& targets,
                  const QString& whenMissing);

void OpenInTextEditor(QWidget* parent, const QString& path);
// False, and nothing said, when no editor is installed or it cannot be started.
bool TryOpenInTextEditor(const QString& path);
void OpenInSystemBrowser(QWidget* parent, const QUrl& address);

void ReportStartFailure(QWidget* parent, const QString& name, const QString& reason);
