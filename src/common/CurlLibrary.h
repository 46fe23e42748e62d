// The functions of the HTTP library that the program's own requests use. The library is loaded on first use
// instead of being linked, since it and the libraries that it brings would be paid for at every start.
#pragma once

#include <curl/curl.h>

#include <memory>

struct CurlLibrary
{
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_reset) easyReset = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_header) easyHeader = nullptr;
    decltype(&curl_easy_nextheader) easyNextheader = nullptr;
    decltype(&curl_getdate) getdate = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_setopt) multiSetopt = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_socket_action) multiSocketAction = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

// Loads the library on the first call, from whichever thread makes it. Null when the library is missing or
// cannot start, which has been said once.
const CurlLibrary* Curl();

struct CurlTransferEnd
{
    void operator()(CURL* transfer) const { Curl()->easyCleanup(transfer); }
};

// A transfer handle of the library; null when the library is missing.
using CurlTransfer = std::unique_ptr<CURL, CurlTransferEnd>;
