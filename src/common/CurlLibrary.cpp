/*
 * Loads libcurl once for the whole process, and lets callers wait for that without blocking their
 * thread. Curl() does the loading inside a static's initialisation, then raises a flag.
 * AfterCurlIsLoaded either sees the flag or waits for a signal, which a pool worker sends after
 * calling Curl(). Both tell only that the attempt is over, so a callback must still check Curl()
 * for null.
 */
#include "common/CurlLibrary.h"

#include "platform/desktop/LateLibrary.h"

#include <QDebug>
#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> s_lookedFor = false;

// Tells the waiting fetchers of every thread that the library has been looked for.
class CCurlLoading : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void LookedFor();
};

// Made on first use, which the language guards against two threads arriving together.
CCurlLoading& Loading()
{
    static CCurlLoading loading;
    return loading;
}

bool Fill(CLateLibrary& library, CurlLibrary& curl)
{
    if (!library.IsLoaded())
        return false; // the loader has said why
    // Needed only here, so it is not kept in the table.
    decltype(&curl_global_init) globalInit = nullptr;
    // Stops at the first function that is missing; a partly filled table is then refused as a
    // whole.
    const bool resolved = library.Resolve(globalInit, "curl_global_init") &&
                          library.Resolve(curl.easy_init, "curl_easy_init") &&
                          library.Resolve(curl.easy_cleanup, "curl_easy_cleanup") &&
                          library.Resolve(curl.easy_reset, "curl_easy_reset") &&
                          library.Resolve(curl.easy_setopt, "curl_easy_setopt") &&
                          library.Resolve(curl.easy_getinfo, "curl_easy_getinfo") &&
                          library.Resolve(curl.easy_header, "curl_easy_header") &&
                          library.Resolve(curl.easy_nextheader, "curl_easy_nextheader") &&
                          library.Resolve(curl.getdate, "curl_getdate") &&
                          library.Resolve(curl.slist_append, "curl_slist_append") &&
                          library.Resolve(curl.multi_init, "curl_multi_init") &&
                          library.Resolve(curl.multi_cleanup, "curl_multi_cleanup") &&
                          library.Resolve(curl.multi_setopt, "curl_multi_setopt") &&
                          library.Resolve(curl.multi_add_handle, "curl_multi_add_handle") &&
                          library.Resolve(curl.multi_remove_handle, "curl_multi_remove_handle") &&
                          library.Resolve(curl.multi_socket_action, "curl_multi_socket_action") &&
                          library.Resolve(curl.multi_info_read, "curl_multi_info_read");
    if (!resolved || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        qWarning("The HTTP library libcurl is too old or cannot start: the program's own requests fail.");
        return false;
    }
    return true;
}

} // namespace

const CurlLibrary* Curl()
{
    // Threads that arrive during the first load wait here until it has ended.
    static const auto library = LoadLateFunctions<CurlLibrary>("curl", 4, &Fill);
    // Set only after the load, so whoever sees it true gets the finished result from Curl()
    // without a wait.
    s_lookedFor = true;
    return library.Get();
}

void AfterCurlIsLoaded(QObject* context, std::function<void()> then)
{
    if (s_lookedFor) {
        then();
        return;
    }
    // Queued, so that the worker's signal runs `then` in the thread of `context`. Single-shot, so
    // that the signal itself removes the connection: the disconnect below then fails, and `then`
    // is not called a second time.
    const QMetaObject::Connection waiting =
        QObject::connect(&Loading(), &CCurlLoading::LookedFor, context, then,
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    static std::once_flag started;
    // Later callers only connect, and share the one worker.
    std::call_once(started, [] {
        QThreadPool::globalInstance()->start([] {
            std::ignore = Curl();
            Q_EMIT Loading().LookedFor();
        });
    });
    // Looked for between the question above and the connection, the signal may have gone by unseen.
    if (s_lookedFor && QObject::disconnect(waiting))
        then();
}

#include "CurlLibrary.moc"
