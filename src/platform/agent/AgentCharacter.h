// The assistant on the screen: a window in the shape of its character, which serves requests in turn.
#pragma once

#include "platform/agent/Balloon.h"
#include "platform/agent/Character.h"
#include "platform/agent/Voice.h"

#include <QCache>
#include <QList>

class CAgentCharacter : public QWidget
{
    Q_OBJECT

public:
    explicit CAgentCharacter(CCharacter character);

    // Each request waits for those before it.
    void Show();
    void Hide();
    void Play(const QString& animation);
    void Speak(const QString& text);

    // Ends the running request, and drops the waiting ones.
    bool StopAll();
    bool IsBusy() const { return m_activity != Activity::Idle; }

    CVoice& Voice() { return m_voice; }

Q_SIGNALS:
    void RightClicked(const QPoint& screenPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Activity
    {
        Idle,
        Playing,
        Speaking,
    };

    void Request(std::function<void()> start);
    void ServeRequests();
    void Begin(Activity activity, const QString& animation);
    void ShowFrame(qsizetype index);
    void OnFrameOver();
    void SayNextSentence();

    CCharacter m_character;
    QList<std::function<void()>> m_requests;
    Activity m_activity = Activity::Idle;

    struct Picture
    {
        QImage image;
        QRegion shape;
    };
    QString KeyOf(const CharacterFrame& frame) const;
    void Paint(const CharacterFrame& frame);
    void OnPainted(const QString& key, const QImage& image, const QImage& shape);
    void Present(const Picture& picture);

    Animation m_animation;
    qsizetype m_frame = 0;
    QCache<QString, Picture> m_pictures; // of the frames shown lately, by their layers and scale
    bool m_isPainting = false;
    Picture m_picture;
    QTimer m_frameTimer;

    QString m_speech;
    qsizetype m_spokenLength = 0;
    CVoice m_voice;
    CBalloon m_balloon{*this};
    QTimer m_lingerTimer;

    QPoint m_grabbedAt;
};
