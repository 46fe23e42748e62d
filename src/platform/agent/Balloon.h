// The character's word balloon. Its words appear at the pace of speech.
#pragma once

#include <QTextLayout>
#include <QTimer>
#include <QWidget>

// The start of a text, up to the end of a sentence and no more than a balloon holds.
QStringView FirstSentence(QStringView text);

class CBalloon : public QWidget
{
    Q_OBJECT

public:
    explicit CBalloon(QWidget& speaker);

    void Say(const QString& text);
    void Stop();
    bool IsPacing() const { return m_pace.isActive(); }

    // Above the speaker when there is room, else below.
    void FollowSpeaker();

Q_SIGNALS:
    void AllShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowNextWord();
    QPainterPath Outline() const;

    QWidget& m_speaker;
    QTextLayout m_layout;
    qsizetype m_shownLength = 0;
    QTimer m_pace;
    bool m_isAbove = true;
    int m_tailX = 0;
};
