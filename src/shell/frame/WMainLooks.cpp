#include "common/CommandIds.h"
#include "platform/kit/customize/CustomizeSheet.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/Menus.h"
#include "shell/frame/WMain.h"

namespace {

constexpr BoolSetting TextLabels{"UISettings", "textlabels", false};

// By SkinType
const QList<CommandId> SkinCommands{Cmd::SkinXp, Cmd::SkinPink, Cmd::SkinClassic};

// Their items come and go, and are not offered while the user chooses commands for buttons and keys.
QList<MenuListId> PassingLists()
{
    using enum MenuListId;
    return {Favorites,     Windows,      ClosedPages, TranslateEngines, Proxies,     UpLevels,
            SearchEngines, GotoServices, SearchWords, Characters,       BackHistory, ForwardHistory};
}

} // namespace

void CWMain::BindLookCommands()
{
    m_commands.Bind(Cmd::Customize, this, &CWMain::OnViewCustomize);
    m_commands.Bind(Cmd::TextLabels, this, &CWMain::OnTextLabels);
    m_commands.BindState(Cmd::TextLabels, this, &CWMain::OnUpdateTextLabels);
    for (const CommandId id : SkinCommands) {
        m_commands.Bind(id, this, &CWMain::OnSkin);
        m_commands.BindState(id, this, &CWMain::OnUpdateSkin);
    }
}

QList<CCommandToolBar*> CWMain::CustomizableBars() const
{
    return {m_wndToolBar, m_wndSearchBar, m_wndGotoBar};
}

void CWMain::EnableCustomization()
{
    for (CCommandToolBar* bar : CustomizableBars()) {
        bar->EnableCustomization();
        connect(bar, &CCommandToolBar::CustomizeRequested, this, [this, bar] {
            OnViewCustomize();
            findChild<CCustomizeSheet*>()->SelectBar(bar);
        });
    }
}

void CWMain::OnViewCustomize()
{
    auto* sheet = findChild<CCustomizeSheet*>();
    if (!sheet) {
        sheet = new CCustomizeSheet(m_router, Menus::Categories(), CustomizableBars(), this);
        m_router.SuspendLists(PassingLists());
        connect(sheet, &QDialog::finished, this, [this] { m_router.SuspendLists({}); });
    }
    sheet->show();
    sheet->activateWindow();
}

void CWMain::ShowTextLabels()
{
    m_wndToolBar->setToolButtonStyle(Profile::Read(TextLabels) ? Qt::ToolButtonTextUnderIcon
                                                               : Qt::ToolButtonIconOnly);
}

void CWMain::OnTextLabels()
{
    Profile::Write(TextLabels, !Profile::Read(TextLabels));
    ShowTextLabels();
}

CommandState CWMain::OnUpdateTextLabels() const
{
    return CheckedIf(Profile::Read(TextLabels));
}

void CWMain::OnSkin(CommandId id)
{
    g_nSkin.Set(static_cast<int>(SkinCommands.indexOf(id)));
    CBrowserApp::ApplyVisualStyle(g_nSkin);
}

CommandState CWMain::OnUpdateSkin(CommandId id) const
{
    return ChosenIf(SkinCommands.indexOf(id) == static_cast<int>(g_nSkin));
}
