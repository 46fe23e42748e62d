#include "common/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WebSettings.h"
#include "shell/pages/PageHostView.h"

namespace {

void ForEachStoredFlag(const auto& visit)
{
    visit(DownloadFlag::Images, WebSettings::Images);
    visit(DownloadFlag::Videos, WebSettings::Videos);
    visit(DownloadFlag::Sounds, WebSettings::Sounds);
    visit(DownloadFlag::NoJava, Settings::NoJava);
    visit(DownloadFlag::NoActiveX, Settings::NoActiveX);
    visit(DownloadFlag::NoScripts, Settings::NoScript);
}

} // namespace

void CPageHostView::LoadDownloadFlags()
{
    ForEachStoredFlag([this](DownloadFlag flag, const auto& setting) {
        m_dwDownloadControl.setFlag(flag, Profile::Read(setting));
    });
    ApplyDownloadFlags();
}

void CPageHostView::SetDownloadFlags(DownloadControl flags)
{
    m_dwDownloadControl = flags;
    ForEachStoredFlag(
        [flags](DownloadFlag flag, const auto& setting) { Profile::Write(setting, flags.testFlag(flag)); });
}

void CPageHostView::ApplyDownloadFlags()
{
    CEngine::Instance().SetDownloadControl(m_dwDownloadControl);
}
