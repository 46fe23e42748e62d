/*
 * Describes the menus, toolbars and drop-downs as data: nested lists of command ids, separators,
 * titled submenus and MenuListId entries that name a list instead of a command. No widget is made
 * here. Main puts the single menus together, Categories flattens them into groups of commands, and
 * DropDown gives the menu that belongs to a button. The lists are built anew at each call, so
 * their titles follow the translation in force at that moment.
 */
#include "shell/frame/Menus.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"

namespace {

// Walks the layout depth first, so the commands of a submenu come at the place where the submenu
// stands. It appends without looking for duplicates or clearing the list, which lets Categories
// add to one that is already filled.
void CollectCommands(const MenuLayout& layout, QList<CommandId>& commands)
{
    for (const MenuEntry& entry : layout) {
        if (entry.id != Separator)
            commands.append(entry.id);
        CollectCommands(entry.children, commands);
    }
}

} // namespace

// Sorts the commands into one group for each main menu, with a last group for the rest. A command
// that stands in two menus appears in both groups, as NewWindowActive does under File and Tools.
CommandCategories Menus::Categories()
{
    CommandCategories categories;
    QList<CommandId> inMenus;
    for (const MenuEntry& menu : Main()) {
        CommandCategory category{LabelOf(menu.title)};
        CollectCommands(menu.children, category.commands);
        inMenus += category.commands;
        // A menu that yields no command gets no group.
        if (!category.commands.isEmpty())
            categories.append(category);
    }

    // The commands of the tab menu have no tab to act on when they come from elsewhere.
    CollectCommands(Tab(), inMenus);
    // Filled from the command table, so a command newly added there turns up in this group until
    // some menu holds it. This must come after the loop and the tab menu, when inMenus is
    // complete.
    CommandCategory others{tr("Other Commands")};
    for (const CommandInfo& command : CCommandTable::Rows()) {
        if (!inMenus.contains(command.id))
            others.commands.append(command.id);
    }
    // Added even when it is empty, unlike the groups of the menus.
    return categories << others;
}

// The order here is also the order of the groups in Categories. The letter after each ampersand
// opens the menu with Alt and must be unique along the bar: Favorites uses A, as F belongs to
// File.
MenuLayout Menus::Main()
{
    return {
        {tr("&File"), File()},
        {tr("&Edit"), Edit()},
        {tr("&View"), View()},
        {tr("&Navigate"), Navigate()},
        {tr("F&avorites"), {MenuListId::Favorites}},
        {tr("&Tools"), Tools()},
        {tr("&Speech"), Speech()},
        {tr("&Window"), {MenuListId::Windows}},
        {tr("&Help"), Help()},
    };
}

// Used twice, as the New submenu of File and as the drop-down of the NewPage button, so a change
// shows in both.
MenuLayout Menus::NewPages()
{
    return {
        Cmd::NewPage,
        Cmd::NewHomePage,
        Cmd::DuplicatePage,
        Cmd::NewPageFromClipboard,
        Separator,
        Cmd::OpenInSystemBrowser,
        Separator,
        Cmd::NewWindowActive,
        Cmd::NewWindowFollow,
    };
}

// The Reopen submenu names the same list as the drop-down of ReopenClosed, so the two offer the
// same pages.
MenuLayout Menus::File()
{
    return {
        {tr("&New"), NewPages()},
        Cmd::Open,
        Cmd::OpenFiles,
        Separator,
        {tr("&Close"), {Cmd::ClosePage, Cmd::CloseOthers, Cmd::CloseErrorPages, Cmd::CloseAll}},
        {tr("&Reopen"), {MenuListId::ClosedPages}},
        Separator,
        Cmd::Save,
        Cmd::SaveAsHtml,
        Cmd::SaveCopy,
        Cmd::SaveAllPages,
        Separator,
        Cmd::PageSetup,
        Cmd::PrintPreview,
        Cmd::Print,
        Separator,
        {tr("S&end"), {Cmd::SendPage, Cmd::SendLink, Cmd::DesktopShortcut}},
        Cmd::Properties,
        Cmd::WorkOffline,
        Separator,
        Cmd::Exit,
    };
}

MenuLayout Menus::Edit()
{
    return {
        Cmd::EditUndo,      Cmd::EditRedo, Separator, Cmd::EditCut, Cmd::EditCopy,   Cmd::EditPaste,
        Cmd::EditSelectAll, Separator,     Cmd::Find, Separator,    Cmd::DesignMode, Cmd::EditCookie,
    };
}

// TabsAtBottom stands in the tab menu too. Its place here is what gives it a group in Categories.
MenuLayout Menus::View()
{
    return {
        {tr("&Toolbars"), Toolbars()},
        Cmd::ViewSideBar,
        Cmd::EditorPane,
        Cmd::TabsAtBottom,
        {tr("&Look"), {Cmd::SkinXp, Cmd::SkinPink, Cmd::SkinClassic}},
        Separator,
        {tr("Text Si&ze"),
         {Cmd::TextLargest, Cmd::TextLarger, Cmd::TextMedium, Cmd::TextSmaller, Cmd::TextSmallest}},
        {tr("&Encoding"), {MenuListId::Encodings}},
        Separator,
        Cmd::ViewSource,
        Cmd::ViewText,
        Cmd::AutoScroll,
        Separator,
        Cmd::FullScreen,
    };
}

// The GotoServices list is named here, in Tools and in the drop-down of GoTo; its contents are not
// fixed in this layout.
MenuLayout Menus::Navigate()
{
    return {
        Cmd::GoBack,
        Cmd::GoForward,
        Cmd::UpOneLevel,
        Cmd::GoHome,
        Separator,
        Cmd::Stop,
        Cmd::StopAll,
        Cmd::Refresh,
        Cmd::RefreshAll,
        Separator,
        Cmd::PrevTab,
        Cmd::NextTab,
        {tr("A&ddress Box"), {Cmd::FocusAddressBar, Cmd::AddressCaretLeft, Cmd::AddressCaretRight}},
        Separator,
        {tr("&Go To"), {MenuListId::GotoServices}},
        {tr("&Translate"), {MenuListId::TranslateEngines}},
        {tr("&Web Directory"), {MenuListId::WebDirectory}},
    };
}

// An entry may be made from a command, a list or a title with children, so the Proxy submenu can
// put its fixed commands and the list of proxies into one pair of braces.
MenuLayout Menus::Tools()
{
    return {
        {tr("&E-mail"), {MenuListId::MailClients}},
        {tr("&Newsgroups"), {MenuListId::NewsClients}},
        {tr("Con&tacts"), {MenuListId::ContactsClients}},
        Cmd::AddressBook,
        {tr("&HTML Editors"), {MenuListId::HtmlEditors}},
        {tr("&User Tools"), {MenuListId::UserTools}},
        Separator,
        Cmd::AnalyzePage,
        Cmd::ScanLinks,
        Cmd::ClonePage,
        {tr("Net&work"), {Cmd::MyIp, Cmd::PageIp, Cmd::PingServer}},
        {tr("&Go To"), {MenuListId::GotoServices}},
        Separator,
        {tr("&Proxy"),
         {Cmd::EnableProxy, Cmd::AutoChangeProxy, Cmd::UpdateProxyList, Cmd::CheckAnonymity,
          Cmd::OrganizeProxies, MenuListId::Proxies}},
        {tr("&Clean"), Cleaning()},
        Separator,
        Cmd::Hide,
        Cmd::DefaultBrowser,
        Separator,
        {tr("&Browsing Options"), BrowsingOptions()},
        Cmd::InternetOptions,
        Cmd::Options,
    };
}

// Stands in a function of its own to keep Tools readable, but as a submenu it still counts towards
// the Tools group in Categories.
MenuLayout Menus::Cleaning()
{
    return {
        Cmd::CleanAll,
        Separator,
        Cmd::CleanCookies,
        Cmd::CleanCache,
        Cmd::CleanHistory,
        Cmd::CleanAddresses,
        Cmd::CleanSearch,
        Separator,
        Cmd::CleanTempFiles,
        Cmd::EmptyRecycleBin,
        Cmd::CleanRecentDocs,
        Cmd::CleanRunHistory,
        Cmd::CleanFindFilesHistory,
        Cmd::CleanFindComputerHistory,
        Separator,
        Cmd::CleanAutoCompletePasswords,
        Cmd::CleanAutoCompleteForms,
    };
}

// The last two entries are also in NewPages. Both places use the same ids, so they are the same
// commands and not copies with a state of their own.
MenuLayout Menus::BrowsingOptions()
{
    return {
        {tr("&Load"),
         {Cmd::LoadImages, Cmd::LoadVideos, Cmd::LoadSounds, Cmd::LoadAnimations, Separator,
          Cmd::DisableScripts, Cmd::DisableActiveX, Cmd::DisableJava}},
        {tr("Sta&rt With"),
         {Cmd::StartupBlank, Cmd::StartupHome, Cmd::StartupLastPages, Cmd::StartupUrlList, Separator,
          Cmd::CustomizeUrlList}},
        Separator,
        Cmd::KillPopup,
        Cmd::Silent,
        Cmd::NoStatusText,
        Cmd::AutoComplete,
        Cmd::ClickSound,
        Separator,
        Cmd::NewOnAddress,
        Cmd::NewWindowActive,
        Cmd::NewWindowFollow,
    };
}

MenuLayout Menus::Speech()
{
    return {
        Cmd::ReadAloud,
        Cmd::SpeakClipboard,
        Cmd::StopSpeech,
        Separator,
        Cmd::ShowCharacter,
        {tr("&Character"), {MenuListId::Characters}},
        {tr("&Voice"), {MenuListId::Voices}},
        Separator,
        Cmd::CharacterDownloadPage,
        Cmd::SpeechEngineDownloadPage,
    };
}

MenuLayout Menus::Help()
{
    return {
        Cmd::Help,         Cmd::KeyboardList,    Cmd::ShowTip,      Separator,
        Cmd::VisitWebSite, Cmd::CheckNewVersion, Cmd::SendComments, Cmd::TellFriend,
        Separator,         Cmd::AppAbout,
    };
}

// Categories also uses this list to leave commands out. One that is added here and stands in no
// main menu, like CloseTab, appears in no group at all, while CloseAll keeps its place under File.
MenuLayout Menus::Tab()
{
    return {
        Cmd::CloseTab,          Cmd::CloseAll, Cmd::CloseSameDomain,
        Cmd::CloseAllButThis,   Separator,     Cmd::RefreshTab,
        Cmd::StopTab,           Separator,     Cmd::LockTab,
        Cmd::AddTabToFavorites, Separator,     Cmd::TabsAtBottom,
        Cmd::TabProperties,
    };
}

// These four are all in the Speech menu as well, so leaving this layout out of Categories loses no
// command.
MenuLayout Menus::Character()
{
    return {Cmd::ReadAloud, Cmd::StopSpeech, Cmd::ShowCharacter, Cmd::SpeakClipboard};
}

// Nested in View, so these commands fall into the View group.
MenuLayout Menus::Toolbars()
{
    return {
        Cmd::ViewToolBar, Cmd::ViewSearchBar, Cmd::ViewStatusBar, Cmd::ViewFavorites, Cmd::ViewHistory,
        Separator,        Cmd::TextLabels,    Cmd::LockToolbar,   Cmd::Customize,
    };
}

// A flat list of ids, in which Separator stands as an id like the others; unlike a MenuLayout it
// cannot hold submenus or lists. AddFavorite is in no main menu, so Categories can offer it only
// among the other commands.
QList<CommandId> Menus::Page()
{
    return {
        Cmd::GoBack,      Cmd::GoForward, Cmd::Refresh,       Separator,       Cmd::Save,       Cmd::Print,
        Cmd::AddFavorite, Separator,      Cmd::EditSelectAll, Cmd::ViewSource, Cmd::Properties,
    };
}

// Seven of these have a menu in DropDown: NewPage, GoBack, GoForward, UpOneLevel, ViewSideBar,
// ReopenClosed and Mail. A button that is to get one needs a case there, not a change here.
QList<CommandId> Menus::StandardButtons()
{
    return {
        Cmd::NewPage,    Separator,      Cmd::GoBack, Cmd::GoForward,   Cmd::UpOneLevel,   Cmd::Stop,
        Cmd::Refresh,    Cmd::GoHome,    Separator,   Cmd::ViewSideBar, Cmd::ReopenClosed, Cmd::ClosePage,
        Separator,       Cmd::Save,      Cmd::Print,  Cmd::Mail,        Separator,         Cmd::AnalyzePage,
        Cmd::PingServer, Cmd::ReadAloud, Separator,   Cmd::FullScreen,  Cmd::Options,
    };
}

// Search and FindNextWord have drop-downs, for the engines and for the words.
QList<CommandId> Menus::SearchButtons()
{
    return {
        Cmd::SearchBox,
        Cmd::Search,
        Cmd::FindNextWord,
        Cmd::HighlightWords,
    };
}

// GoTo stands apart from the rest and is the one button here with a drop-down.
QList<CommandId> Menus::GotoButtons()
{
    return {
        Cmd::GoTo, Separator, Cmd::PageIp, Cmd::ScanLinks, Cmd::ClonePage, Cmd::CheckAnonymity,
    };
}

// Looks up by command and not by toolbar, so a button has the same menu wherever it is placed.
MenuLayout Menus::DropDown(CommandId id)
{
    switch (id) {
    case Cmd::GoBack:
        return {MenuListId::BackHistory};
    case Cmd::GoForward:
        return {MenuListId::ForwardHistory};
    case Cmd::UpOneLevel:
        return {MenuListId::UpLevels};
    case Cmd::ReopenClosed:
        return {MenuListId::ClosedPages};
    case Cmd::Mail:
        return {MenuListId::MailClients};
    case Cmd::Search:
        return {MenuListId::SearchEngines};
    case Cmd::FindNextWord:
        return {MenuListId::SearchWords};
    case Cmd::GoTo:
        return {MenuListId::GotoServices};
    case Cmd::NewPage:
        // The whole layout is handed on, with its separators.
        return NewPages();
    case Cmd::ViewSideBar:
        return {Cmd::ViewFavorites, Cmd::ViewHistory};
    default:
        // An empty layout means that the command has no drop-down, so a caller can ask for any id.
        return {};
    }
}
