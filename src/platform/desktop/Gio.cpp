#include "platform/desktop/Gio.h"

#include "platform/desktop/LateLibrary.h"

namespace {

// GObject's functions are found through GIO's handle, since GIO depends on GObject.
const LateFunctions<Gio::Functions>& Library()
{
    static const auto loaded =
        LoadLateFunctions<Gio::Functions>("gio-2.0", 0, [](CLateLibrary& library, Gio::Functions& f) {
            return library.Resolve(f.object_unref, "g_object_unref") &&
                   library.Resolve(f.type_check_instance_is_a, "g_type_check_instance_is_a") &&
                   library.Resolve(f.app_info_get_all, "g_app_info_get_all") &&
                   library.Resolve(f.app_info_get_all_for_type, "g_app_info_get_all_for_type") &&
                   library.Resolve(f.app_info_get_default_for_type, "g_app_info_get_default_for_type") &&
                   library.Resolve(f.app_info_get_display_name, "g_app_info_get_display_name") &&
                   library.Resolve(f.app_info_get_id, "g_app_info_get_id") &&
                   library.Resolve(f.app_info_get_supported_types, "g_app_info_get_supported_types") &&
                   library.Resolve(f.app_info_launch_uris, "g_app_info_launch_uris") &&
                   library.Resolve(f.app_info_should_show, "g_app_info_should_show") &&
                   library.Resolve(f.app_info_supports_uris, "g_app_info_supports_uris") &&
                   library.Resolve(f.app_launch_context_new, "g_app_launch_context_new") &&
                   library.Resolve(f.app_launch_context_unsetenv, "g_app_launch_context_unsetenv") &&
                   library.Resolve(f.desktop_app_info_get_categories, "g_desktop_app_info_get_categories") &&
                   library.Resolve(f.desktop_app_info_get_type, "g_desktop_app_info_get_type") &&
                   library.Resolve(f.desktop_app_info_new, "g_desktop_app_info_new") &&
                   library.Resolve(f.desktop_app_info_new_from_filename,
                                   "g_desktop_app_info_new_from_filename") &&
                   library.Resolve(f.file_delete, "g_file_delete") &&
                   library.Resolve(f.file_enumerate_children, "g_file_enumerate_children") &&
                   library.Resolve(f.file_enumerator_iterate, "g_file_enumerator_iterate") &&
                   library.Resolve(f.file_new_for_uri, "g_file_new_for_uri");
        });
    return loaded;
}

} // namespace

const Gio::Functions* Gio::Get()
{
    return Library().Get();
}

QString Gio::WhyMissing()
{
    return Library().whyMissing;
}

void Gio::Load()
{
    Library();
}
