// The functions of GIO that the desktop's code calls. GIO, with GObject and the libraries below them, is
// loaded when first needed, since every library linked to the program is paid for before the window opens.
#pragma once

#include <QString>

#include <memory>

// For the types and the signatures; nothing here is linked.
#include <gio/gdesktopappinfo.h>

namespace Gio {

struct Functions
{
    decltype(&g_object_unref) object_unref;
    decltype(&g_type_check_instance_is_a) type_check_instance_is_a;

    decltype(&g_app_info_get_all) app_info_get_all;
    decltype(&g_app_info_get_all_for_type) app_info_get_all_for_type;
    decltype(&g_app_info_get_default_for_type) app_info_get_default_for_type;
    decltype(&g_app_info_get_display_name) app_info_get_display_name;
    decltype(&g_app_info_get_id) app_info_get_id;
    decltype(&g_app_info_get_supported_types) app_info_get_supported_types;
    decltype(&g_app_info_launch_uris) app_info_launch_uris;
    decltype(&g_app_info_should_show) app_info_should_show;
    decltype(&g_app_info_supports_uris) app_info_supports_uris;
    decltype(&g_app_launch_context_new) app_launch_context_new;
    decltype(&g_app_launch_context_unsetenv) app_launch_context_unsetenv;

    decltype(&g_desktop_app_info_get_categories) desktop_app_info_get_categories;
    decltype(&g_desktop_app_info_get_type) desktop_app_info_get_type;
    decltype(&g_desktop_app_info_new) desktop_app_info_new;
    decltype(&g_desktop_app_info_new_from_filename) desktop_app_info_new_from_filename;

    decltype(&g_file_delete) file_delete;
    decltype(&g_file_enumerate_children) file_enumerate_children;
    decltype(&g_file_enumerator_iterate) file_enumerator_iterate;
    decltype(&g_file_new_for_uri) file_new_for_uri;

    // Takes the place of the G_IS_DESKTOP_APP_INFO macro, which would call a linked function.
    bool IsDesktopEntry(GAppInfo* entry) const
    {
        return entry &&
               type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(entry), desktop_app_info_get_type());
    }
};

// Null when GIO, or one of these functions, is missing: the desktop's services then fail as they do where
// the desktop offers none. Any thread may call it; the first call loads the library.
const Functions* Get();
// Why Get() is null, as the system puts it.
QString WhyMissing();

// Loads GIO ahead of the first use, which would otherwise wait for it on the interface thread. Best called
// on a worker.
void Load();

// Frees an object of GIO's, as g_autoptr would through a linked function.
struct Unref
{
    void operator()(gpointer object) const
    {
        if (object)
            Get()->object_unref(object);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Unref>;

} // namespace Gio
