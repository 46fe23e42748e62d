// The desktop's other programs: which there are, and starting them. No shell is involved anywhere.
#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

struct Program
{
    QString id; // the name of its desktop entry, such as "org.example.Editor.desktop"
    QString name;
    bool takesAddresses = false; // otherwise it can be given local files only
    bool isBrowser = false;      // by its own entry, whatever the desktop's lists say
};

// This browser is never among the programs found.
namespace Programs {

// The desktop's favourite comes first.
QList<Program> ForType(const QString& mimeType);
QList<Program> ForScheme(const QString& scheme);

// Those in a category of the desktop's menu, such as "Email", by name.
QList<Program> InCategory(const QString& category);

// When the desktop's choice is this browser, the next best.
std::optional<Program> DefaultForType(const QString& mimeType);
std::optional<Program> DefaultForScheme(const QString& scheme);

std::optional<Program> WithId(const QString& id);
std::optional<Program> TextEditor();

// Neither waits for the program. On failure `error` gets the system's reason.
// A target is an absolute address, so it is one argument and cannot be taken for an option.
bool Start(const Program& program, const QList<QUrl>& targets = {}, QString* error = nullptr);
bool Run(const QString& executable, const QStringList& arguments, const QString& workingFolder = {},
         QString* error = nullptr);

// Has the mail program open a new mail with a file, given by its absolute path, attached.
bool ComposeMail(const QString& attachment);

// Loads the desktop's library ahead of the first listing or start of a program, or the first change of
// the default browser, which would otherwise wait for it on the interface thread. Best called on a worker.
void LoadAhead();

} // namespace Programs
