#include "common/CurlLibrary.h"

#include "platform/desktop/LateLibrary.h"

#include <QDebug>

#include <optional>

namespace {

std::optional<CurlLibrary> Load()
{
    CLateLibrary file("curl", 4);
    if (!file.IsLoaded())
        return std::nullopt; // the loader has said why
    CurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    const bool resolved =
        file.Resolve(globalInit, "curl_global_init") && file.Resolve(curl.easy_init, "curl_easy_init") &&
        file.Resolve(curl.easy_cleanup, "curl_easy_cleanup") &&
        file.Resolve(curl.easy_reset, "curl_easy_reset") &&
        file.Resolve(curl.easy_setopt, "curl_easy_setopt") &&
        file.Resolve(curl.easy_getinfo, "curl_easy_getinfo") &&
        file.Resolve(curl.easy_header, "curl_easy_header") &&
        file.Resolve(curl.easy_nextheader, "curl_easy_nextheader") &&
        file.Resolve(curl.getdate, "curl_getdate") && file.Resolve(curl.slist_append, "curl_slist_append") &&
        file.Resolve(curl.multi_init, "curl_multi_init") &&
        file.Resolve(curl.multi_cleanup, "curl_multi_cleanup") &&
        file.Resolve(curl.multi_setopt, "curl_multi_setopt") &&
        file.Resolve(curl.multi_add_handle, "curl_multi_add_handle") &&
        file.Resolve(curl.multi_remove_handle, "curl_multi_remove_handle") &&
        file.Resolve(curl.multi_socket_action, "curl_multi_socket_action") &&
        file.Resolve(curl.multi_info_read, "curl_multi_info_read");
    if (!resolved || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        qWarning("The HTTP library libcurl is too old or cannot start: the program's own requests fail.");
        return std::nullopt;
    }
    return curl;
}

} // namespace

const CurlLibrary* Curl()
{
    static const std::optional<CurlLibrary> library = Load();
    return library ? &*library : nullptr;
}
