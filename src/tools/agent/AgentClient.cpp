/*
 * Finds, loads and drives the animated character that greets the user and reads texts aloud.
 * LoadCharacter takes the remembered file, an installed one or the user's choice, and
 * OpenCharacter then creates the window, places it and connects its signals. Speak, StopAll and
 * SetTTSModeID use m_character without a check, so they may be called only after LoadCharacter has
 * succeeded.
 */
#include "tools/agent/AgentClient.h"

#include "platform/agent/AgentCharacter.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/System.h"
#include "platform/kit/Dialogs.h"
#include "tools/agent/Voices.h"

#include <QDateTime>
#include <QFileDialog>
#include <QScreen>

QFileInfoList ListCharacters()
{
    return QDir(Folders::ProgramFile("Characters")).entryInfoList({"*.acs"}, QDir::Files);
}

QString Greeting(const QDateTime& now, const QString& userName)
{
    constexpr int Noon = 12;
    constexpr int Evening = 19;
    // The hour alone decides: 0 to 11 is morning, all of 12 is noon, 13 to 18 is afternoon and 19
    // to 23 is evening.
    const int hour = now.time().hour();
    const char* timeOfDay = hour < Noon      ? "morning, "
                            : hour == Noon   ? "nooning, "
                            : hour < Evening ? "afternoon, "
                                             : "evening, ";
    // Qt counts Monday as 1, so Saturday and Sunday are 6 and 7. At 12:30 on a Saturday, Ann reads
    // "Good nooning, Ann, happy weekend, wish you have a good time!"
    const char* weekend = now.date().dayOfWeek() >= Qt::Saturday ? ", happy weekend" : "";
    return QString("Good ") + timeOfDay + userName + weekend + ", wish you have a good time!";
}

CAgentClient::CAgentClient(QWidget* owner) : m_owner(owner) {}

CAgentClient::~CAgentClient() = default;

bool CAgentClient::Connect()
{
    if (CVoice::IsInstalled())
        return true;
    ReportMissingParts();
    return false;
}

bool CAgentClient::LoadCharacter(bool greet)
{
    const QString path = FindCharacterFile();
    // The user has cancelled the file dialog, which needs no message.
    if (path.isEmpty())
        return false;
    Profile::Write(CharacterSetting, path);
    if (!OpenCharacter(path))
        return false;

    m_character->Show();
    if (greet)
        Greet();
    return true;
}

// Empty when there is none, and the user names none either.
QString CAgentClient::FindCharacterFile() const
{
    QString path = Profile::Read(CharacterSetting);
    // Only an empty setting falls back to the installed files, taking the last by name. A
    // remembered file that no longer exists leads to the dialog instead.
    if (const QFileInfoList installed = ListCharacters(); path.isEmpty() && !installed.isEmpty())
        path = installed.last().filePath();
    if (QFileInfo::exists(path))
        return path;
    return QFileDialog::getOpenFileName(m_owner, tr("Where is your character files?"),
                                        Folders::ProgramFile("Characters"),
                                        tr("Agent Characters") + " (*.acs)");
}

bool CAgentClient::OpenCharacter(const QString& path)
{
    auto character = CCharacter::Load(path);
    if (!character) {
        ReportMissingParts();
        return false;
    }

    // Replaces and destroys an earlier character together with its connections, so both signals
    // are connected anew below.
    m_character = std::make_unique<CAgentCharacter>(std::move(*character));
    // Away from the corner, and all of it on the screen however large it is.
    const QRect desktop = m_owner->screen()->availableGeometry();
    const QSize size = m_character->size();
    // On a desktop from 0 to 1920, a character 200 wide goes to 1920 - 400 = 1520. The + 1 is
    // there because QRect::right() is one less than the true edge. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow, when the character
    // is larger than the desktop.
    m_character->move(std::clamp(desktop.right() + 1 - 2 * size.width(), desktop.left(),
                                 std::max(desktop.left(), desktop.right() + 1 - size.width())),
                      std::clamp(desktop.top() + 2 * size.height(), desktop.top(),
                                 std::max(desktop.top(), desktop.bottom() + 1 - size.height())));
    connect(m_character.get(), &CAgentCharacter::RightClicked, this, &CAgentClient::MenuRequested);
    // Queued, so SpeakFailed is emitted from the event loop and not in the middle of the call that
    // started the speech.
    connect(&m_character->Voice(), &CVoice::FailedToStart, this, &CAgentClient::SpeakFailed,
            Qt::QueuedConnection);
    return true;
}

void CAgentClient::Greet()
{
    m_character->Play("Greet");
    m_character->Speak(Greeting(QDateTime::currentDateTime(), GetUserName()));
    m_character->Play("GreetReturn");
}

void CAgentClient::Speak(const QString& text)
{
    m_character->Show();
    // Blanks alone count as empty; any other text is spoken untrimmed.
    m_character->Speak(text.trimmed().isEmpty() ? "无......" : text);
}

bool CAgentClient::StopAll()
{
    return m_character->StopAll();
}

bool CAgentClient::SetTTSModeID(const QString& modeId)
{
    // An unknown mode ID reaches SetVoice as an empty name.
    return m_character->Voice().SetVoice(Voices::SynthesiserVoiceOf(modeId));
}

void CAgentClient::ReportMissingParts() const
{
    ShowMessage(
        m_owner,
        "No characters or speech engines installed.\r\nPlease download a speech engine or a character.",
        QMessageBox::Critical, "Wayfarer Browser Agent");
}
