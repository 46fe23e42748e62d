// The animated assistant, which greets the user and reads texts aloud.
#pragma once

#include "platform/desktop/Profile.h"

#include <QFileInfo>
#include <QObject>

#include <memory>

class CAgentCharacter;

inline constexpr StringSetting CharacterSetting{"agent", "char"};

// The files of the folder "Characters", by name.
QFileInfoList ListCharacters();

QString Greeting(const QDateTime& now, const QString& userName);

class CAgentClient : public QObject
{
    Q_OBJECT

public:
    // `owner` is the window over which messages appear.
    explicit CAgentClient(QWidget* owner);
    ~CAgentClient() override;

    // These two tell the user why they fail. The others need a loaded character.
    bool Connect();
    bool LoadCharacter(bool greet);

    // Shows the character first, and says so when the text is empty.
    void Speak(const QString& text);
    bool StopAll();
    bool SetTTSModeID(const QString& modeId);

Q_SIGNALS:
    void MenuRequested(const QPoint& screenPoint);
    void SpeakFailed();

private:
    QString FindCharacterFile() const;
    bool OpenCharacter(const QString& path);
    void Greet();
    void ReportMissingParts() const;

    QWidget* m_owner;
    std::unique_ptr<CAgentCharacter> m_character;
};
