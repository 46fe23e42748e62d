/*
 * Finds the desktop's programs through GIO, which may be absent, and starts them. Describe() turns
 * GIO's entries into Program values, which hold copies of the texts, and leaves out this browser;
 * Start() finds the entry again by its id. Without GIO a listing is empty and Start() fails with
 * the reason. Start() launches a desktop entry and Run() an executable, and both keep the engine's
 * private variables from the new program.
 */
#include "platform/desktop/Programs.h"

#include "platform/desktop/Gio.h"

#include <QGuiApplication>
#include <QProcess>

namespace {

using Gio::Owned;

// What we told our own engine is no business of another program's.
constexpr const char* PrivateVariables[] = {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"};

// Null when GIO is absent or has no entry with this id; otherwise the caller owns the result.
Owned<GAppInfo> EntryOf(const QString& id)
{
    const Gio::Functions* gio = Gio::Get();
    return Owned<GAppInfo>(
        gio ? reinterpret_cast<GAppInfo*>(gio->desktop_app_info_new(id.toUtf8().constData())) : nullptr);
}

QString CategoriesOf(GAppInfo* entry)
{
    // An entry of another kind has no categories to ask for. The null then becomes an empty text,
    // in which no category is found.
    const Gio::Functions* gio = Gio::Get();
    return gio->IsDesktopEntry(entry)
               ? gio->desktop_app_info_get_categories(reinterpret_cast<GDesktopAppInfo*>(entry))
               : nullptr;
}

bool IsBrowser(GAppInfo* entry)
{
    if (CategoriesOf(entry).split(';').contains("WebBrowser"))
        return true;
    const char** types = Gio::Get()->app_info_get_supported_types(entry);
    for (; types && *types; ++types) {
        if (qstrcmp(*types, "x-scheme-handler/http") == 0 || qstrcmp(*types, "x-scheme-handler/https") == 0)
            return true;
    }
    return false;
}

// Gives nothing for a null entry, which is also what lets WithId() work without GIO: `gio` is then
// null, but is not used.
std::optional<Program> Describe(GAppInfo* entry)
{
    const Gio::Functions* gio = Gio::Get();
    const QString id = entry ? gio->app_info_get_id(entry) : nullptr;
    if (id.isEmpty() || id == QGuiApplication::desktopFileName() + ".desktop")
        return std::nullopt;
    return Program{id, gio->app_info_get_display_name(entry), gio->app_info_supports_uris(entry) != 0,
                   IsBrowser(entry)};
}

// Frees the list.
QList<Program> Describe(GList* entries, const std::function<bool(GAppInfo*)>& isWanted = {})
{
    QList<Program> programs;
    for (const GList* link = entries; link; link = link->next) {
        auto* entry = static_cast<GAppInfo*>(link->data);
        // Described first, so that the filter does not see null entries, those without an id, or
        // this browser.
        if (const auto program = Describe(entry); program && (!isWanted || isWanted(entry)))
            programs.append(*program);
    }
    if (entries)
        g_list_free_full(entries, Gio::Get()->object_unref);
    return programs;
}

std::optional<Program> FirstOf(const QList<Program>& programs)
{
    return programs.isEmpty() ? std::nullopt : std::optional(programs.first());
}

QString TypeOfScheme(const QString& scheme)
{
    return "x-scheme-handler/" + scheme.toLower();
}

// Returns false whether or not there is an `error` to fill, so that callers can end with `return
// started || Fail(...)`.
bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

QList<Program> Programs::ForType(const QString& mimeType)
{
    const Gio::Functions* gio = Gio::Get();
    if (!gio)
        return {};
    QList<Program> programs = Describe(gio->app_info_get_all_for_type(mimeType.toUtf8().constData()));
    const Owned<GAppInfo> entry(gio->app_info_get_default_for_type(mimeType.toUtf8().constData(), false));
    // With A, B, C listed and B the default, the result is B, A, C; a default missing from the
    // list is added. If the default is this browser, Describe() gives nothing and the order stays,
    // so the first one left is the next best.
    if (const auto favourite = Describe(entry.get())) {
        programs.removeIf([&favourite](const Program& program) { return program.id == favourite->id; });
        programs.prepend(*favourite);
    }
    return programs;
}

QList<Program> Programs::ForScheme(const QString& scheme)
{
    return ForType(TypeOfScheme(scheme));
}

QList<Program> Programs::InCategory(const QString& category)
{
    const Gio::Functions* gio = Gio::Get();
    if (!gio)
        return {};
    QList<Program> programs = Describe(gio->app_info_get_all(), [gio, &category](GAppInfo* entry) {
        return gio->app_info_should_show(entry) && CategoriesOf(entry).split(';').contains(category);
    });
    // The id settles the order of programs whose names are the same but for case.
    std::ranges::sort(programs, [](const Program& left, const Program& right) {
        return std::pair(left.name.toCaseFolded(), left.id) < std::pair(right.name.toCaseFolded(), right.id);
    });
    return programs;
}

std::optional<Program> Programs::DefaultForType(const QString& mimeType)
{
    return FirstOf(ForType(mimeType));
}

std::optional<Program> Programs::DefaultForScheme(const QString& scheme)
{
    return FirstOf(ForScheme(scheme));
}

std::optional<Program> Programs::WithId(const QString& id)
{
    return Describe(EntryOf(id).get());
}

std::optional<Program> Programs::TextEditor()
{
    const auto editor = DefaultForType("text/plain");
    return editor ? editor : FirstOf(InCategory("TextEditor"));
}

bool Programs::Start(const Program& program, const QList<QUrl>& targets, QString* error)
{
    const Gio::Functions* gio = Gio::Get();
    if (!gio)
        return Fail(error, Gio::WhyMissing());
    const Owned<GAppInfo> entry = EntryOf(program.id);
    if (!entry)
        return Fail(error, qt_error_string(ENOENT));
    // Checked before anything starts: one bad target refuses them all, while an empty list passes.
    if (!std::ranges::all_of(targets, [](const QUrl& url) { return url.isValid() && !url.isRelative(); }))
        return Fail(error, qt_error_string(EINVAL));

    // The variables are taken out of the launch context, so our own environment stays as it is.
    const Owned<GAppLaunchContext> context(gio->app_launch_context_new());
    for (const char* variable : PrivateVariables)
        gio->app_launch_context_unsetenv(context.get(), variable);

    // Each address is copied because the encoded text is gone at the end of its statement. The
    // list owns the copies until g_list_free_full().
    GList* addresses = nullptr;
    for (const QUrl& target : targets)
        addresses = g_list_append(addresses, g_strdup(target.toEncoded().constData()));
    g_autoptr(GError) failure = nullptr;
    const bool started = gio->app_info_launch_uris(entry.get(), addresses, context.get(), &failure);
    g_list_free_full(addresses, g_free);
    return started || Fail(error, failure ? failure->message : "");
}

bool Programs::Run(const QString& executable, const QStringList& arguments, const QString& workingFolder,
                   QString* error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : PrivateVariables)
        environment.remove(variable);

    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment);
    // The arguments go over as a list, so a space in a file name needs no quoting. The program
    // outlives `process`.
    return process.startDetached() || Fail(error, process.errorString());
}

void Programs::LoadAhead()
{
    Gio::Load();
}

bool Programs::ComposeMail(const QString& attachment)
{
    // Success means that xdg-email was started, not that a mail window opened.
    return Run("xdg-email", {"--utf8", "--attach", attachment});
}
