// Taking one page out of the browser: into a file, into the text editor, onto the desktop.
#pragma once

#include "platform/engine/Document.h"

#include <QCoreApplication>

class ShellServices;
struct PageFacts;
struct Program;

// `window` owns the dialogs. A page without a document is passed over quietly.
class PageExport
{
    Q_DECLARE_TR_FUNCTIONS(PageExport)

public:
    enum class Format
    {
        Archive,
        Complete,
        Source,
        Text,
    };

    // Asks for the file, offering the formats in the order given.
    static void SaveAs(const CDocument& document, const QList<Format>& formats, QWidget* window);

    // In the desktop's text editor, or in a page of our own when no editor starts.
    static void ViewSource(const CDocument& document, const QString& title, ShellServices& shell);
    static void ViewText(const CDocument& document, const QString& title, ShellServices& shell);

    // An editor that cannot fetch a web page gets a copy of its source.
    static void OpenInHtmlEditor(const Program& editor, const CDocument& document, const QString& address,
                                 const QString& title, QWidget* window);

    static bool PutShortcutOnDesktop(const QString& address, const QString& title, QWidget* window);

private:
    struct Target
    {
        QString path;
        Format format;
    };

    static void ShowFile(const QString& path, const QString& address, ShellServices& shell);
    static QString FilterOf(Format format);
    static std::optional<Target> AskForTarget(const PageFacts& facts, const QList<Format>& formats,
                                              QWidget* window);
    static void Save(const CDocument& document, const Target& target, QWidget* window);
    static bool Store(const QString& path, const std::optional<QByteArray>& content, QWidget* window);
    static void ReportFailure(const QString& path, const QString& reason, QWidget* window);
};
