/*
 * Switches the browser's options from menu commands and reports their check marks. The simple
 * toggles have a handler each but share OnUpdateToggle, which reads the current setting whenever
 * it is asked. Text sizes, download options and user tools come as ranges of ids, where the
 * position of an id in its range picks the zoom step, the flag or the tool. New download flags
 * take effect in a fixed order: set them in the view, apply them, then refresh.
 */
#include "common/CommandIds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/KeyMapDlg.h"
#include "platform/kit/UserTools.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/dialogs/PageInfoDlgs.h"

namespace {

// From the largest text to the smallest.
constexpr std::array ZoomSteps{1.5, 1.25, 1.0, 0.85, 0.7};

// Uses the option's position in its range as the index, so position 0 gives Sounds and position 2
// gives NoScripts. The order of the flags must therefore follow the order of the ids.
// LoadAnimations has no flag here and has to be sorted out before the call, and at() throws for a
// position beyond the six flags.
DownloadFlag FlagOf(CommandId option)
{
    using enum DownloadFlag;
    constexpr std::array flags{Sounds, Images, NoScripts, NoActiveX, NoJava, Videos};
    return flags.at(Cmd::DownloadOptions.IndexOf(option));
}

} // namespace

void CWMain::BindToggleCommands()
{
    // Ties the handler and the shared state function to the same id. A new toggle also needs a
    // case in OnUpdateToggle, or it gets the empty default state and shows no check mark.
    const auto bindToggle = [this](CommandId id, void (CWMain::*handler)()) {
        m_commands.Bind(id, this, handler);
        m_commands.BindState(id, this, &CWMain::OnUpdateToggle);
    };
    bindToggle(Cmd::WorkOffline, &CWMain::OnWorkOffline);
    bindToggle(Cmd::KillPopup, &CWMain::OnKillPopup);
    bindToggle(Cmd::Silent, &CWMain::OnSilent);
    bindToggle(Cmd::AutoComplete, &CWMain::OnAutoComplete);
    bindToggle(Cmd::ClickSound, &CWMain::OnClickSound);
    bindToggle(Cmd::NewWindowActive, &CWMain::OnNewWindowActive);
    bindToggle(Cmd::NewWindowFollow, &CWMain::OnNewWindowFollow);
    bindToggle(Cmd::StartupBlank, &CWMain::OnStartupBlank);
    bindToggle(Cmd::StartupHome, &CWMain::OnStartupHome);
    bindToggle(Cmd::StartupLastPages, &CWMain::OnStartupLastPages);
    bindToggle(Cmd::StartupUrlList, &CWMain::OnStartupUrlList);
    bindToggle(Cmd::TabsAtBottom, &CWMain::OnTabsAtBottom);
    bindToggle(Cmd::LockToolbar, &CWMain::OnLockToolbar);

    m_commands.Bind(Cmd::TextSizes, this, &CWMain::OnTextSize);
    m_commands.BindState(Cmd::TextSizes, this, &CWMain::OnUpdateTextSize);
    m_commands.Bind(Cmd::DownloadOptions, this, &CWMain::OnDownloadOption);
    m_commands.BindState(Cmd::DownloadOptions, this, &CWMain::OnUpdateDownloadOption);

    m_commands.Bind(Cmd::UserTools, this, &CWMain::OnUserTool);
    m_commands.BindList(MenuListId::UserTools, this, &CWMain::FillUserTools);
    m_commands.Bind(Cmd::KeyboardList, this, &CWMain::OnKeyboardList);
    m_commands.Bind(Cmd::SecurityDialog, this, &CWMain::OnSecurityDialog);
}

CommandState CWMain::OnUpdateToggle(CommandId id) const
{
    switch (id) {
    case Cmd::WorkOffline:
        // The command is named for being offline, so its mark is the opposite of IsOnline().
        return CheckedIf(!IsOnline());
    case Cmd::KillPopup:
        return CheckedIf(g_bKillPopup);
    case Cmd::Silent:
        return CheckedIf(g_bSilent);
    case Cmd::AutoComplete:
        return CheckedIf(WebSettings::IsOnUnlessNo(WebSettings::FormSuggest));
    case Cmd::ClickSound:
        return CheckedIf(theApp->m_bSound);
    case Cmd::NewWindowActive:
        return CheckedIf(theApp->m_bNewWindowActive);
    case Cmd::NewWindowFollow:
        return CheckedIf(theApp->m_bNewWindowFollow);
    case Cmd::StartupBlank:
        // The four startup commands compare the same stored number with different values, so at
        // most one of them is chosen at a time.
        return ChosenIf(theApp->m_nStartupType == StartupBlankPage);
    case Cmd::StartupHome:
        return ChosenIf(theApp->m_nStartupType == StartupHomePage);
    case Cmd::StartupLastPages:
        return ChosenIf(theApp->m_nStartupType == StartupLastPages);
    case Cmd::StartupUrlList:
        return ChosenIf(theApp->m_nStartupType == StartupAddressList);
    case Cmd::TabsAtBottom:
        return CheckedIf(!m_wndTabStrip->AreTabsOnTop());
    case Cmd::LockToolbar:
        return CheckedIf(m_bToolbarLock);
    default:
        return {};
    }
}

void CWMain::OnWorkOffline()
{
    theApp->PlaySound(Sound::UserSelect);
    // IsOnline() is asked here before the switch, so being online turns offline mode on. The
    // status bar asks again afterwards and gets the new state.
    CEngine::Instance().SetOffline(IsOnline());
    m_wndStatusBar->ShowOnline(IsOnline());
}

void CWMain::OnKillPopup()
{
    theApp->PlaySound(Sound::UserSelect);
    g_bKillPopup.Toggle();
    m_wndStatusBar->ShowPopupsBlocked(g_bKillPopup);
}

void CWMain::OnSilent()
{
    g_bSilent.Toggle();
    Profile::Write(WebSettings::DisableScriptDebugger, g_bSilent);
}

// Form and address completion go together; without the form switch only the address switch flips. A new
// profile has neither, and starts from the form switch's default.
void CWMain::OnAutoComplete()
{
    using namespace WebSettings;
    const auto formSuggest = StoredText(FormSuggest);
    const auto useAutoComplete = StoredText(UseAutoComplete);
    // Only the address switch is stored, so it is flipped alone: "no" turns it on, and any other
    // text turns it off.
    if (!formSuggest && useAutoComplete) {
        Profile::Write(UseAutoComplete, *useAutoComplete == "no");
        return;
    }
    // A stored "yes" turns all four settings below off, and any other stored text turns them on.
    // With nothing stored, the result is the opposite of the default, as if the default had been
    // switched.
    const bool on = formSuggest ? *formSuggest != "yes" : !FormSuggest.fallback;
    for (const YesNoSetting& setting : {FormSuggest, FormSuggestPasswords, AppendCompletion, AutoSuggest})
        Profile::Write(setting, on);
}

void CWMain::OnClickSound()
{
    // The setting is flipped before the sound is requested, so PlaySound already meets the new
    // value.
    theApp->m_bSound.Toggle();
    theApp->PlaySound(Sound::UserSelect);
}

void CWMain::OnNewWindowActive()
{
    theApp->m_bNewWindowActive.Toggle();
}

void CWMain::OnNewWindowFollow()
{
    theApp->m_bNewWindowFollow.Toggle();
}

void CWMain::OnStartupBlank()
{
    theApp->m_nStartupType.Set(StartupBlankPage);
}

void CWMain::OnStartupHome()
{
    theApp->m_nStartupType.Set(StartupHomePage);
}

void CWMain::OnStartupLastPages()
{
    theApp->m_nStartupType.Set(StartupLastPages);
}

void CWMain::OnStartupUrlList()
{
    theApp->m_nStartupType.Set(StartupAddressList);
}

void CWMain::OnTabsAtBottom()
{
    // The profile is written from the strip after the change and so receives the new side. The
    // strip is placed last, once its side is settled.
    m_wndTabStrip->SetTabsOnTop(!m_wndTabStrip->AreTabsOnTop());
    Profile::Write(Settings::TabsOnTop, m_wndTabStrip->AreTabsOnTop());
    PlaceTabStrip();
}

void CWMain::OnLockToolbar()
{
    m_bToolbarLock.Toggle();
    SetBandGrippers(m_bToolbarLock);
}

void CWMain::SetBandGrippers(bool lock)
{
    // Only the frame's own toolbars are searched, so one nested in another widget is not touched.
    for (QToolBar* band : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // A toolbar that may not dock at the top keeps its movability, whatever the lock says.
        if (band->isAreaAllowed(Qt::TopToolBarArea))
            band->setMovable(!lock);
    }
}

void CWMain::OnTextSize(CommandId id)
{
    // The stored size is an index into ZoomSteps, not a zoom factor: the third command stores 2
    // and gives 1.0. The range of ids and the table must stay equally long, since at() throws past
    // the end.
    m_nFontSize.Set(Cmd::TextSizes.IndexOf(id));
    m_wndView->CurrentPage().SetZoom(ZoomSteps.at(m_nFontSize));
}

CommandState CWMain::OnUpdateTextSize(CommandId id) const
{
    return CheckedIf(Cmd::TextSizes.IndexOf(id) == m_nFontSize);
}

void CWMain::OnDownloadOption(CommandId id)
{
    // Animations are kept in the profile and not among the view's flags, so this id must not reach
    // FlagOf. OnUpdateDownloadOption makes the same distinction.
    if (id == Cmd::LoadAnimations) {
        Profile::Write(WebSettings::Animations, !Profile::Read(WebSettings::Animations));
    } else {
        // The exclusive or flips just the one flag: with Sounds and Images set, choosing Images
        // leaves Sounds.
        m_wndView->SetDownloadFlags(m_wndView->DownloadFlags() ^ FlagOf(id));
        m_wndView->ApplyDownloadFlags();
    }
    m_wndView->RefreshForOptions();
}

CommandState CWMain::OnUpdateDownloadOption(CommandId id) const
{
    return CheckedIf(id == Cmd::LoadAnimations ? Profile::Read(WebSettings::Animations)
                                               : m_wndView->DownloadFlags().testFlag(FlagOf(id)));
}

void CWMain::OnUserTool(CommandId id)
{
    // The list is loaded at each use and may be shorter than when the menu was filled. The test of
    // the index lets a command without a tool do nothing.
    const QList<UserTool> tools = UserTools::Load();
    if (const int index = Cmd::UserTools.IndexOf(id); index < tools.size())
        UserTools::Start(tools[index], this);
}

void CWMain::FillUserTools(CCommandMenu& menu)
{
    int index = 0;
    // Each tool gets the id at its own position in the list, which OnUserTool turns back into that
    // position.
    for (const UserTool& tool : UserTools::Load())
        menu.AddItem(Cmd::UserTools.At(index++), tool.name);
}

void CWMain::OnKeyboardList()
{
    CKeyMapDlg(m_router, this).exec();
}

void CWMain::OnSecurityDialog()
{
    const CWebBrowser2& page = m_wndView->CurrentPage();
    CSecurityDlg dialog(page.GetLocationURL(), page.GetSecurityLevel(), m_wndView->DownloadFlags(), this);
    // A cancelled dialog or unchanged flags end here, which spares the page a needless refresh.
    if (dialog.exec() != QDialog::Accepted || dialog.Flags() == m_wndView->DownloadFlags())
        return;
    m_wndView->SetDownloadFlags(dialog.Flags());
    m_wndView->ApplyDownloadFlags();
    m_wndView->RefreshForOptions();
}
