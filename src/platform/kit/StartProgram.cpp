/*
 * Hands a program and its targets to Programs::Start and turns a missing program or a failed start
 * into a message. The openers with a parent widget pick a program and go through StartProgram,
 * while TryOpenInTextEditor calls Programs::Start itself and leaves the outcome to its caller.
 */
#include "platform/kit/StartProgram.h"

#include "platform/kit/Dialogs.h"

#include <QCoreApplication>

void StartProgram(QWidget* parent, const std::optional<Program>& program, const QList<QUrl>& targets,
                  const QString& whenMissing)
{
    if (!program)
        ShowMessage(parent, whenMissing);
    else if (QString error; !Programs::Start(*program, targets, &error))
        ReportStartFailure(parent, program->name, error);
}

void OpenInTextEditor(QWidget* parent, const QString& path)
{
    StartProgram(
        parent, Programs::TextEditor(), {QUrl::fromLocalFile(path)},
        QCoreApplication::translate("Programs", "No text editor is installed to open\n%1").arg(path));
}

bool TryOpenInTextEditor(const QString& path)
{
    const auto editor = Programs::TextEditor();
    // The test of the optional comes first, so it is not dereferenced when there is no editor. No
    // error text is requested.
    return editor && Programs::Start(*editor, {QUrl::fromLocalFile(path)});
}

void OpenInSystemBrowser(QWidget* parent, const QUrl& address)
{
    StartProgram(parent, Programs::DefaultForScheme("http"), {address},
                 QCoreApplication::translate("Programs", "No other web browser is installed."));
}

void ReportStartFailure(QWidget* parent, const QString& name, const QString& reason)
{
    ShowMessage(parent,
                QCoreApplication::translate("Programs", "%1 could not be started.\n%2").arg(name, reason));
}
