// A shared library that start-up does without: it is loaded by the first caller that needs it, since every
// library linked to the program is paid for before the window can open.
#pragma once

#include <QString>

#include <optional>

// Load it where the caller already runs beside the window, or once through a function-local static, so that
// two threads never load it twice. It stays loaded until the process ends.
class CLateLibrary
{
public:
    // `name` as the linker knows it ("curl" for libcurl.so.4), `version` its major version.
    CLateLibrary(const char* name, int version);

    bool IsLoaded() const { return m_handle != nullptr; }
    // Why it could not be loaded, or why the last symbol was not found, as the system puts it.
    QString ErrorString() const { return m_error; }

    // Sets `function` to the symbol, or to null when it is missing. Returns whether it was found, so that a
    // table of functions is filled with one condition.
    template <typename Function>
    bool Resolve(Function*& function, const char* symbol)
    {
        function = reinterpret_cast<Function*>(Symbol(symbol));
        return function != nullptr;
    }

private:
    void* Symbol(const char* symbol);

    void* m_handle = nullptr; // never closed: its functions are kept in tables for the rest of the run
    QString m_error;
};

// A late library's table of functions, with the reason when it could not be had.
template <typename Functions>
struct LateFunctions
{
    std::optional<Functions> functions; // only when every one of them was found
    QString whyMissing;

    const Functions* Get() const { return functions ? &*functions : nullptr; }
};

// Loads the library and has `fill(library, table)` resolve the table, which it reports whole or not. Call it
// once through a function-local static.
template <typename Functions, typename Fill>
LateFunctions<Functions> LoadLateFunctions(const char* name, int version, Fill fill)
{
    CLateLibrary library(name, version);
    if (Functions table{}; fill(library, table))
        return {table, {}};
    return {std::nullopt, library.ErrorString()};
}
