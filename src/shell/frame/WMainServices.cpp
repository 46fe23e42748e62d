#include "common/AddressParts.h"
#include "common/CommandIds.h"
#include "common/ServiceList.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/Icons.h"
#include "platform/kit/StartProgram.h"
#include "shell/frame/WMain.h"
#include "shell/frame/WebDirectory.h"

namespace {

constexpr auto SearchFile = "SearchEngines.ini";
constexpr auto TranslateFile = "TranslateEngines.ini";
constexpr auto GotoFile = "goto.ini";

constexpr auto DefaultEngine = "https://www.bing.com/search?q={keywords}";
constexpr int TranslateMenuWidth = 250;

QString BrokenListMessage(const QString& path)
{
    return path + " error!\nReinstall please!";
}

QString InProgramFolder(const QString& file)
{
    return Folders::Program() + '/' + file;
}

// Not at once: a dialog must not open in the middle of a menu's opening.
void ReportBrokenList(QWidget* frame, const QString& path)
{
    QTimer::singleShot(0, frame, [frame, path] {
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        PostMessage(frame, BrokenListMessage(path));
    });
}

// The entries that the menu's ids can carry.
std::optional<ServiceList> ReadServices(const QString& file, CommandRange ids)
{
    return ReadServiceList(file, ids.Size());
}

// The list's author draws each line, even at the top of the menu or beside another.
void AddServices(CCommandMenu& menu, const ServiceList& entries, CommandRange ids, const QIcon& icon = {})
{
    menu.setSeparatorsCollapsible(false);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        for (int line = 0; line < entries[i].separatorsBefore; ++line)
            menu.addSeparator();
        menu.AddItem(ids.At(i), entries[i].name, icon);
    }
    for (int line = 0; line < entries.separatorsAfter; ++line)
        menu.addSeparator();
}

} // namespace

void CWMain::BindServiceCommands()
{
    m_commands.Bind(Cmd::Search, this, &CWMain::OnSearch);
    m_commands.Bind(Cmd::SearchBox, this, &CWMain::OnSearch);
    m_commands.Bind(Cmd::SearchAll, this, &CWMain::OnSearchAll);
    m_commands.Bind(Cmd::SearchEngines, this, &CWMain::OnSearchEngine);
    m_commands.Bind(Cmd::CleanSearch, this, &CWMain::OnCleanSearch);
    m_commands.Bind(Cmd::TranslateEngines, this, &CWMain::OnTranslate);
    m_commands.Bind(Cmd::GotoServices, this, &CWMain::OnGotoService);
    m_commands.Bind(Cmd::WebDirectoryItems, this, &CWMain::OnWebDirectoryItem);

    m_commands.Bind(Cmd::CustomizeEngines, this, &CWMain::OnCustomizeEngines);
    m_commands.Bind(Cmd::CustomizeUrlList, this, &CWMain::OnCustomizeUrlList);
    m_commands.Bind(Cmd::EditWebDirectory, this, &CWMain::OnEditWebDirectory);

    m_commands.BindList(MenuListId::SearchEngines, this, &CWMain::FillSearchEngines);
    m_commands.BindList(MenuListId::TranslateEngines, this, &CWMain::FillTranslateEngines);
    m_commands.BindList(MenuListId::GotoServices, this, &CWMain::FillGotoServices);
    m_commands.BindList(MenuListId::WebDirectory, this, &CWMain::FillWebDirectory);

    connect(m_pSearchBox, &CSearchBox::Confirmed, this, [this] { m_router.Execute(Cmd::SearchBox); });
}

void CWMain::OnSearch()
{
    const auto text = TakeSearchText();
    if (!text)
        return;
    m_nFindWord = 0;
    SearchWith(DefaultEngine, *text, text->isEmpty() ? LoadingTabText : *text);
}

void CWMain::OnSearchAll()
{
    const auto text = TakeSearchText();
    if (!text)
        return;
    m_nFindWord = 0;
    if (text->isEmpty()) {
        SearchWith(DefaultEngine, *text);
    } else if (const auto engines = ReadServices(SearchFile, Cmd::SearchEngines)) {
        for (const ServiceEntry& engine : *engines)
            SearchWith(engine.address, *text);
    } else {
        ShowMessage(this, BrokenListMessage(InProgramFolder(SearchFile)));
    }
}

void CWMain::OnSearchEngine(CommandId id)
{
    const auto engine = ReadServiceEntry(SearchFile, Cmd::SearchEngines.IndexOf(id));
    const auto text = TakeSearchText();
    if (engine && text)
        SearchWith(engine->address, *text);
}

void CWMain::SearchWith(const QString& engine, const QString& text, const QString& tabText)
{
    if (!text.isEmpty())
        OpenPage(WithKeywords(engine, text), ReuseBlank, tabText);
    else if (const QString server = ServerOf(engine); !server.isEmpty())
        OpenPage(server, ReuseBlank, tabText);
}

void CWMain::OnCleanSearch()
{
    m_pSearchBox->ClearHistory();
}

void CWMain::OnTranslate(CommandId id)
{
    if (const auto service = ReadServiceEntry(TranslateFile, Cmd::TranslateEngines.IndexOf(id)))
        OpenPage(WithUrl(service->address, GetAddressText()), ReuseBlank, "Translating...");
}

void CWMain::OnGotoService(CommandId id)
{
    constexpr auto Domain = "{domain}";
    auto service = ReadServiceEntry(GotoFile, Cmd::GotoServices.IndexOf(id));
    if (!service)
        return;
    if (!service->address.contains(Domain))
        OpenPage(WithUrl(service->address, GetAddressText()), ReuseBlank, "Go to ...");
    else if (const QString server = ServerOf(GetAddressText()); !server.isEmpty())
        OpenPage(service->address.replace(Domain, server), ReuseBlank, "Whois...");
}

void CWMain::OnWebDirectoryItem(CommandId id)
{
    for (const WebCategory& category : WebCategory::All()) {
        if (!category.Items().Contains(id))
            continue;
        if (const auto site = ReadServiceEntry(category.File(), category.Items().IndexOf(id)))
            OpenPage(site->address, ReuseBlank, site->name);
    }
}

void CWMain::OnCustomizeEngines()
{
    OpenInTextEditor(this, Folders::ProgramFile(SearchFile));
}

void CWMain::OnCustomizeUrlList()
{
    OpenInTextEditor(this, Folders::ProgramFile("startuplist.txt"));
}

void CWMain::OnEditWebDirectory(CommandId id)
{
    OpenInTextEditor(this,
                     Folders::ProgramFile(WebCategory::All()[Cmd::EditWebDirectory.IndexOf(id)].File()));
}

void CWMain::FillSearchEngines(CCommandMenu& menu)
{
    const auto engines = ReadServices(SearchFile, Cmd::SearchEngines);
    if (!engines)
        return ReportBrokenList(this, InProgramFolder(SearchFile));
    menu.AddLayout({Cmd::SearchAll, Separator});
    AddServices(menu, *engines, Cmd::SearchEngines);
    menu.AddLayout({Separator, Cmd::CleanSearch, Cmd::CustomizeEngines});
}

void CWMain::FillTranslateEngines(CCommandMenu& menu)
{
    const auto services = ReadServices(TranslateFile, Cmd::TranslateEngines);
    if (!services)
        return ReportBrokenList(this, InProgramFolder(TranslateFile));
    menu.SetMaxWidth(TranslateMenuWidth);
    AddServices(menu, *services, Cmd::TranslateEngines, Icon("link"));
    menu.AddLayout({Separator, Cmd::EditTranslateEngines});
}

void CWMain::FillGotoServices(CCommandMenu& menu)
{
    if (const auto services = ReadServices(GotoFile, Cmd::GotoServices))
        AddServices(menu, *services, Cmd::GotoServices);
    else
        ReportBrokenList(this, GotoFile);
}

void CWMain::FillWebDirectory(CCommandMenu& menu)
{
    CommandId edit = Cmd::EditWebDirectory.first;
    for (const WebCategory& category : WebCategory::All()) {
        menu.AddSubMenu(category.Title(), [category, edit = edit++](CCommandMenu& sites) {
            sites.AddItem(edit, tr("Customize..."));
            sites.addSeparator();
            AddServices(sites, ReadServices(category.File(), category.Items()).value_or(ServiceList()),
                        category.Items());
        });
    }
}
