// A shared library that start-up does without: it is loaded by the first caller that needs it, since every
// library linked to the program is paid for before the window can open.
#pragma once

#include <QLibrary>

// Load it where the caller already runs beside the window, or once through a function-local static, so that
// two threads never load it twice. It stays loaded until the process ends.
class CLateLibrary
{
public:
    // `name` as the linker knows it ("curl" for libcurl.so.4), `version` its major version.
    CLateLibrary(const char* name, int version);

    bool IsLoaded() const { return m_library.isLoaded(); }
    // Why it could not be loaded, or why the last symbol was not found, as the system puts it.
    QString ErrorString() const { return m_library.errorString(); }

    // Sets `function` to the symbol, or to null when it is missing. Returns whether it was found, so that a
    // table of functions is filled with one condition.
    template <typename Function>
    bool Resolve(Function*& function, const char* symbol)
    {
        function = reinterpret_cast<Function*>(m_library.resolve(symbol));
        return function != nullptr;
    }

private:
    QLibrary m_library;
};
