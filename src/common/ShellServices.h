// All that a tool may ask of the shell. For the user-interface thread only.
#pragma once

#include "platform/engine/Document.h"

#include <QCoreApplication>

// The tab text of a page that the code opens, until its title comes: the code's own text, the same in every
// language.
inline constexpr QLatin1StringView LoadingTabText("Loading...");

// The program's word for loading, in the user's language: the tab text of a new window that brings no caption
// of its own.
inline QString LoadingString()
{
    return QCoreApplication::translate("ShellServices", "Loading...");
}

enum OpenFlag
{
    OpenBehind = 0, // unless the user wants every new page in front
    OpenInFront = 1,
    ReuseBlank = 2, // a blank current page is navigated in place of opening a new one
};

Q_DECLARE_FLAGS(OpenFlags, OpenFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(OpenFlags)

class ShellServices
{
public:
    virtual void OpenPage(const QString& address, OpenFlags flags,
                          const QString& tabText = LoadingTabText) = 0;
    virtual void Navigate(const QString& address) = 0;
    virtual CDocument CurrentDocument() = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual QWidget* OwnerWindow() = 0;

protected:
    virtual ~ShellServices() = default;
};
