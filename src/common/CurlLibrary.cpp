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
        file.Resolve(globalInit, "curl_global_init") && file.Resolve(curl.easyInit, "curl_easy_init") &&
        file.Resolve(curl.easyCleanup, "curl_easy_cleanup") &&
        file.Resolve(curl.easyReset, "curl_easy_reset") &&
        file.Resolve(curl.easySetopt, "curl_easy_setopt") &&
        file.Resolve(curl.easyGetinfo, "curl_easy_getinfo") &&
        file.Resolve(curl.easyHeader, "curl_easy_header") &&
        file.Resolve(curl.easyNextheader, "curl_easy_nextheader") &&
        file.Resolve(curl.getdate, "curl_getdate") && file.Resolve(curl.slistAppend, "curl_slist_append") &&
        file.Resolve(curl.multiInit, "curl_multi_init") &&
        file.Resolve(curl.multiCleanup, "curl_multi_cleanup") &&
        file.Resolve(curl.multiSetopt, "curl_multi_setopt") &&
        file.Resolve(curl.multiAddHandle, "curl_multi_add_handle") &&
        file.Resolve(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
        file.Resolve(curl.multiSocketAction, "curl_multi_socket_action") &&
        file.Resolve(curl.multiInfoRead, "curl_multi_info_read");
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
