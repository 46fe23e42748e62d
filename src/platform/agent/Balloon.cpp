/*
 * Lays out one text in a speech balloon beside its speaker and uncovers it word by word on a
 * timer. Say() fixes layout and size once for the whole text, places the window and shows the
 * first word; the timer brings on the rest until AllShown() is emitted. The side and the tail
 * position that FollowSpeaker() settles shape both the window's mask and the painted outline.
 * FirstSentence() cuts a longer text to a piece that suits one balloon.
 */
#include "platform/agent/Balloon.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextBoundaryFinder>

namespace {

constexpr qsizetype LongestSentence = 200;
constexpr int Columns = 36;
constexpr int Padding = 10;
constexpr int TailHeight = 14;
constexpr int CornerRadius = 10;
constexpr QColor Paper(255, 253, 228);
constexpr QColor Ink(40, 44, 52);

// A little quicker than the synthesiser's 175 words a minute, so that it never has to wait for us.
constexpr int MsPerLetter = 50;
constexpr int MsPerIdeograph = 200;

// Blanks and punctuation count as letters: "hello " takes 6 * 50 = 300 ms, against some 343 ms for
// a word at 175 a minute. Two ideographs take 400 ms.
int TimeToSay(QStringView word)
{
    constexpr char16_t FirstIdeograph = 0x2E80;
    int time = 0;
    for (const QChar character : word)
        time += character.unicode() < FirstIdeograph ? MsPerLetter : MsPerIdeograph;
    return time;
}

} // namespace

QStringView FirstSentence(QStringView text)
{
    // One character more than allowed shows whether the sentence ends in time: when 300 characters
    // hold no sentence end, the boundary found is 201, the end of this piece, and is refused.
    const QStringView start = text.left(LongestSentence + 1);
    const qsizetype sentenceEnd = QTextBoundaryFinder(QTextBoundaryFinder::Sentence, start).toNextBoundary();
    if (sentenceEnd > 0 && sentenceEnd <= LongestSentence)
        return text.first(sentenceEnd);

    // An overlong sentence is cut at its last chance to wrap, and one that has none at 200
    // characters.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, start);
    breaks.toEnd();
    const qsizetype lastBreak = breaks.toPreviousBoundary();
    return text.left(lastBreak > 0 ? lastBreak : LongestSentence);
}

CBalloon::CBalloon(QWidget& speaker)
    : QWidget(&speaker, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput),
      m_speaker(speaker)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_pace.setSingleShot(true);
    connect(&m_pace, &QTimer::timeout, this, &CBalloon::ShowNextWord);
}

void CBalloon::Say(const QString& text)
{
    m_layout.setText(text);
    m_layout.setFont(font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(wrapping);

    // At least two corners wide: with the padding that makes 40 pixels, which leaves the tail room
    // between the corners even under a single letter.
    QSizeF needed(2 * CornerRadius, 0);
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(Columns * fontMetrics().horizontalAdvance('x'));
        line.setPosition({0, needed.height()});
        needed = {std::max(needed.width(), line.naturalTextWidth()), needed.height() + line.height()};
    }
    m_layout.endLayout();

    resize(needed.toSize() + QSize(2 * Padding, 2 * Padding + TailHeight));
    m_shownLength = 0;
    FollowSpeaker();
    show();
    // For an empty text this emits AllShown() before Say() returns.
    ShowNextWord();
}

void CBalloon::Stop()
{
    m_pace.stop();
    hide();
}

void CBalloon::FollowSpeaker()
{
    const QRect speaker = m_speaker.geometry();
    const QRect room = m_speaker.screen()->availableGeometry();
    m_isAbove = speaker.top() - height() >= room.top();
    const int left =
        std::max(room.left(), std::min(speaker.center().x() - width() / 2, room.right() - width()));
    // A speaker as tall as the screen leaves room on neither side: the balloon then covers a part of it.
    const int top = m_isAbove
                        ? speaker.top() - height()
                        : std::max(room.top(), std::min(speaker.bottom(), room.bottom() + 1 - height()));
    move(left, top);
    // The tail points at the speaker's centre but keeps off the round corners. On a screen 1920
    // wide, a balloon of 300 for a speaker centred at 1900 gets left = 1619, and the tail moves
    // from 281 to 300 - 24 = 276.
    m_tailX =
        std::max(CornerRadius, std::min(speaker.center().x() - left, width() - CornerRadius - TailHeight));

    // Without a compositor, what is transparent would be black.
    setMask(QRegion(Outline()
                        .united(QPainterPathStroker(QPen(Ink, 2)).createStroke(Outline()))
                        .toFillPolygon()
                        .toPolygon(),
                    Qt::WindingFill));
    update();
}

void CBalloon::ShowNextWord()
{
    const QString text = m_layout.text();
    if (m_shownLength >= text.size()) {
        Q_EMIT AllShown();
        return;
    }
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
    words.setPosition(m_shownLength);
    // The timer runs for the word just uncovered. "Hello there" shows "Hello " for 300 ms, then
    // "there" for 250 ms, and the third call finds nothing left and emits AllShown().
    const qsizetype start = std::exchange(m_shownLength, words.toNextBoundary());
    m_pace.start(TimeToSay(QStringView(text).sliced(start, m_shownLength - start)));
    update();
}

QPainterPath CBalloon::Outline() const
{
    const QRectF body(1, m_isAbove ? 1 : TailHeight, width() - 2, height() - TailHeight - 1);
    // The base lies a pixel inside the body, so that the two shapes overlap and unite into one
    // outline.
    const qreal base = m_isAbove ? body.bottom() - 1 : body.top() + 1;
    QPainterPath outline;
    outline.addRoundedRect(body, CornerRadius, CornerRadius);
    QPainterPath tail(QPointF(m_tailX, base));
    tail.lineTo(m_tailX, m_isAbove ? height() - 1 : 1);
    tail.lineTo(m_tailX + TailHeight, base);
    return outline.united(tail);
}

void CBalloon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 2));
    painter.setBrush(Paper);
    painter.drawPath(Outline());

    // The words still to come keep their places, in the colour of the paper.
    QTextLayout::FormatRange unsaid{static_cast<int>(m_shownLength),
                                    static_cast<int>(m_layout.text().size() - m_shownLength)};
    unsaid.format.setForeground(Paper);
    m_layout.draw(&painter, QPointF(Padding, Padding + (m_isAbove ? 0 : TailHeight)), {unsaid});
}
