// Reads the history as the program does, on its worker, and waits for the answer.
#pragma once

#include "platform/engine/History.h"
#include "support/Test.h"

// What `read` found, or nothing when no answer came in time.
template <typename Result>
Result ReadHistory(CHistory& history, std::function<Result(CUrlHistory&)> read)
{
    std::optional<Result> result;
    QObject context;
    history.Read<Result>(&context, std::move(read), [&result](const Result& answer) { result = answer; });
    std::ignore = WaitUntil([&result] { return result.has_value(); });
    return result.value_or(Result());
}

inline QStringList AddressesLike(CHistory& history, const QString& text)
{
    return ReadHistory<QStringList>(history,
                                    [text](CUrlHistory& store) { return store.AddressesLike(text); });
}
