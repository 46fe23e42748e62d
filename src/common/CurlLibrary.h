// The functions of the HTTP library that the program's own requests use. The library is loaded on first use
// instead of being linked, since it and the libraries that it brings would be paid for at every start.
#pragma once

#include <QObject>

#include <curl/curl.h>

#include <functional>
#include <memory>

struct CurlLibrary
{
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_header) easy_header = nullptr;
    decltype(&curl_easy_nextheader) easy_nextheader = nullptr;
    decltype(&curl_getdate) getdate = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_setopt) multi_setopt = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_socket_action) multi_socket_action = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
};

// Loads the library on the first call, from whichever thread makes it. Null when the library is missing or
// cannot start, which has been said once.
const CurlLibrary* Curl();

// Calls `then` in the thread of `context` once the library has been looked for, at once when it has. The
// first time the looking is done on a worker, since the library and those that it brings take the file
// system's time. Nothing is called once `context` has gone.
void AfterCurlIsLoaded(QObject* context, std::function<void()> then);

struct CurlTransferEnd
{
    void operator()(CURL* transfer) const { Curl()->easy_cleanup(transfer); }
};

// A transfer handle of the library; null when the library is missing.
using CurlTransfer = std::unique_ptr<CURL, CurlTransferEnd>;
