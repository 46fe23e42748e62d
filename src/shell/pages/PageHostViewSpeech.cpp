#include "common/CommandIds.h"
#include "common/Product.h"
#include "platform/engine/TextToRead.h"
#include "platform/kit/Dialogs.h"
#include "shell/frame/Menus.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"
#include "tools/agent/AgentClient.h"

#include <QClipboard>
#include <QGuiApplication>

void CPageHostView::BindSpeechCommands()
{
    m_commands.Bind(Cmd::ReadAloud, this, &CPageHostView::OnReadAloud);
    m_commands.Bind(Cmd::SpeakClipboard, this, &CPageHostView::OnSpeakClipboard);
    m_commands.Bind(Cmd::ShowCharacter, this, &CPageHostView::OnShowCharacter);
    m_commands.BindState(Cmd::ShowCharacter, this, &CPageHostView::OnUpdateShowCharacter);
    m_commands.Bind(Cmd::StopSpeech, this, &CPageHostView::OnStopSpeech);
    m_commands.BindState(Cmd::StopSpeech, this, &CPageHostView::OnUpdateStopSpeech);
}

void CPageHostView::CreateAgent(bool greet)
{
    m_pAgent.reset();
    auto agent = std::make_unique<CAgentClient>(&m_frame);
    if (!agent->Connect()) {
        OnSpeechEngineDownloadPage();
        OnCharacterDownloadPage();
        return;
    }
    if (!agent->LoadCharacter(greet))
        return;

    m_pAgent = std::move(agent);
    connect(m_pAgent.get(), &CAgentClient::MenuRequested, this, [this](const QPoint& point) {
        CCommandMenu::Popup(m_frame.Router(), Menus::Character(), point, &m_frame);
    });
    connect(
        m_pAgent.get(), &CAgentClient::SpeakFailed, this, [this] { DropAgent("Agent Speak Error!"); },
        Qt::QueuedConnection);
}

void CPageHostView::DropAgent(const QString& message)
{
    m_pAgent.reset();
    PostMessage(this, message);
}

void CPageHostView::SetVoice(const QString& modeId)
{
    if (!m_pAgent)
        CreateAgent(true);
    if (m_pAgent && !m_pAgent->SetTTSModeID(modeId) &&
        AskYesNo(this, tr("The voice could not be set. Its speech engine may not be installed.\n"
                          "Do you want to download it now?")))
        OpenPage(Product::MakerAddress("/agent/tts.html"), ReuseBlank, "TTS Language Pack Downloading Page.");
}

void CPageHostView::SpeakText(const QString& text)
{
    if (!m_pAgent)
        CreateAgent(false);
    if (m_pAgent)
        m_pAgent->Speak(text);
}

void CPageHostView::OnReadAloud()
{
    GetTextToRead(CurrentPage().GetDocument(), this, [this](const QString& text) { SpeakText(text); });
}

void CPageHostView::OnSpeakClipboard()
{
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        SpeakText(text);
}

void CPageHostView::OnShowCharacter()
{
    if (m_pAgent)
        m_pAgent.reset();
    else
        CreateAgent(true);
}

CommandState CPageHostView::OnUpdateShowCharacter() const
{
    return CheckedIf(m_pAgent != nullptr);
}

void CPageHostView::OnStopSpeech()
{
    if (!m_pAgent->StopAll())
        DropAgent("Agent Stop Error!");
}

CommandState CPageHostView::OnUpdateStopSpeech() const
{
    return EnabledIf(m_pAgent != nullptr);
}
