/*
 * Fills the character and voice menus and carries out what is chosen there. Character commands
 * carry only a position, so FillCharacters and OnAgentCharacter both ask ListCharacters anew and
 * depend on it giving the same order.
 */
#include "common/CommandIds.h"
#include "shell/frame/WMain.h"
#include "tools/agent/AgentClient.h"
#include "tools/agent/Voices.h"

void CWMain::BindSpeechCommands()
{
    m_commands.Bind(Cmd::Characters, this, &CWMain::OnAgentCharacter);
    m_commands.BindList(MenuListId::Characters, this, &CWMain::FillCharacters);
    m_commands.Bind(Cmd::Voices, this, &CWMain::OnSpeechVoice);
    m_commands.BindList(MenuListId::Voices, this, &CWMain::FillVoices);
}

void CWMain::FillCharacters(CCommandMenu& menu)
{
    const QFileInfoList files = ListCharacters();
    for (qsizetype index = 0; index < files.size() && Cmd::Characters.At(index) != NoCommand; ++index)
        menu.AddItem(Cmd::Characters.At(index), files[index].completeBaseName());
}

void CWMain::OnAgentCharacter(CommandId id)
{
    // value() gives an empty entry if the list has become shorter since the menu was filled, and
    // the empty path then ends the command.
    const QString path = ListCharacters().value(Cmd::Characters.IndexOf(id)).filePath();
    if (path.isEmpty())
        return;
    Profile::Write(CharacterSetting, path);
    m_wndView->CreateAgent(true);
}

void CWMain::FillVoices(CCommandMenu& menu)
{
    // Starting from the first voice's language keeps a separator from opening the menu. The list
    // must hold at least one voice, because front() needs an element.
    QByteArrayView language = Voices::All().front().language;
    for (const SpeechVoice& voice : Voices::All()) {
        if (std::exchange(language, voice.language) != voice.language)
            menu.addSeparator();
        menu.AddItem(voice.id, Voices::Label(voice));
    }
}

void CWMain::OnSpeechVoice(CommandId id)
{
    m_wndView->SetVoice(Voices::ModeIdOf(id));
}
