#include "platform/agent/AgentCharacter.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int BalloonLingerMs = 1500;
constexpr int CachedPicturesKb = 48 << 10;

// A window can't be given an empty shape: that would take its shape away. A pixel beside it shows nothing.
const QRegion NothingShown(-1, -1, 1, 1);

} // namespace

CAgentCharacter::CAgentCharacter(CCharacter character)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_character(std::move(character)), m_pictures(CachedPicturesKb)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(m_character.Size());

    m_frameTimer.setSingleShot(true);
    m_lingerTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, &CAgentCharacter::OnFrameOver);
    connect(&m_lingerTimer, &QTimer::timeout, &m_balloon, &CBalloon::Stop);
    connect(&m_voice, &CVoice::Finished, this, &CAgentCharacter::SayNextSentence);
    connect(&m_balloon, &CBalloon::AllShown, this, &CAgentCharacter::SayNextSentence);
    Begin(Activity::Idle, CCharacter::Idle);
}

void CAgentCharacter::Show()
{
    Request([this] { show(); });
}

void CAgentCharacter::Hide()
{
    Request([this] {
        m_balloon.Stop();
        hide();
    });
}

void CAgentCharacter::Play(const QString& animation)
{
    if (!m_character.AnimationNamed(animation).isEmpty())
        Request([this, animation] { Begin(Activity::Playing, animation); });
}

void CAgentCharacter::Speak(const QString& text)
{
    if (QStringView(text).trimmed().isEmpty())
        return;
    Request([this, text] {
        m_speech = text;
        m_spokenLength = 0;
        Begin(Activity::Speaking, CCharacter::Speaking);
        SayNextSentence();
    });
}

bool CAgentCharacter::StopAll()
{
    m_requests.clear();
    m_speech.clear();
    m_balloon.Stop();
    ServeRequests();
    return m_voice.Stop();
}

void CAgentCharacter::Request(std::function<void()> start)
{
    m_requests.append(std::move(start));
    if (!IsBusy())
        ServeRequests();
}

// Runs requests until one of them takes time.
void CAgentCharacter::ServeRequests()
{
    m_activity = Activity::Idle;
    while (!IsBusy() && !m_requests.isEmpty())
        m_requests.takeFirst()();
    if (!IsBusy())
        Begin(Activity::Idle, CCharacter::Idle);
}

void CAgentCharacter::Begin(Activity activity, const QString& animation)
{
    m_activity = activity;
    m_animation = m_character.AnimationNamed(animation);
    ShowFrame(0);
}

void CAgentCharacter::ShowFrame(qsizetype index)
{
    m_frame = index;
    m_picture = PictureOf(m_animation[index]);
    setMask(m_picture.shape);
    update();
    m_frameTimer.start(m_animation[index].durationMs);
}

// Drawing a frame is dear, and an animation shows the same few again and again.
CAgentCharacter::Picture CAgentCharacter::PictureOf(const CharacterFrame& frame)
{
    const qreal scale = devicePixelRatio();
    const QString key = QString::number(scale) + ' ' + frame.layers.join(' ');
    if (const Picture* picture = m_pictures.object(key))
        return *picture;

    Picture picture{m_character.Render(frame, scale), {}};
    // Without a compositor, what is transparent would be black. Clicks beside the figure pass through too.
    picture.shape = QRegion(QBitmap::fromImage(picture.image.scaled(size()).createAlphaMask()));
    if (picture.shape.isEmpty())
        picture.shape = NothingShown;
    m_pictures.insert(key, new Picture(picture),
                      static_cast<qsizetype>(picture.image.sizeInBytes() >> 10) + 1);
    return picture;
}

void CAgentCharacter::OnFrameOver()
{
    const qsizetype next = (m_frame + 1) % m_animation.size();
    if (next == 0 && m_activity == Activity::Playing)
        ServeRequests();
    else
        ShowFrame(next);
}

// Going sentence by sentence keeps voice and balloon together, and lets a long text start at once.
void CAgentCharacter::SayNextSentence()
{
    if (m_activity != Activity::Speaking || m_voice.IsSpeaking() || m_balloon.IsPacing())
        return;

    QString sentence;
    while (sentence.isEmpty() && m_spokenLength < m_speech.size()) {
        const QStringView next = FirstSentence(QStringView(m_speech).sliced(m_spokenLength));
        m_spokenLength += next.size();
        sentence = next.toString().simplified();
    }

    if (sentence.isEmpty()) {
        m_speech.clear();
        m_lingerTimer.start(BalloonLingerMs);
        ServeRequests();
    } else {
        m_lingerTimer.stop();
        m_voice.Speak(sentence);
        m_balloon.Say(sentence);
    }
}

void CAgentCharacter::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(rect(), m_picture.image);
}

void CAgentCharacter::moveEvent(QMoveEvent*)
{
    if (m_balloon.isVisible())
        m_balloon.FollowSpeaker();
}

void CAgentCharacter::mousePressEvent(QMouseEvent* event)
{
    m_grabbedAt = event->pos();
}

void CAgentCharacter::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_grabbedAt);
}

void CAgentCharacter::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT RightClicked(event->globalPos());
}
