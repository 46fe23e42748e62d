#include "platform/agent/AgentCharacter.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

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
    setMask(NothingShown);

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

// Painting a frame is dear, and an animation shows the same few again and again. They are painted beside
// the interface, which never waits for one: until a frame is there the one before stays, and its time
// starts when it appears.
void CAgentCharacter::ShowFrame(qsizetype index)
{
    m_frame = index;
    m_frameTimer.stop();
    if (const Picture* picture = m_pictures.object(KeyOf(m_animation[index])))
        Present(*picture);
    else if (!m_isPainting)
        Paint(m_animation[index]);
}

// One frame at a time, since the picture can't be painted twice at once. A frame that is still being painted
// when the character goes is finished, and thrown away.
void CAgentCharacter::Paint(const CharacterFrame& frame)
{
    m_isPainting = true;
    QThreadPool::globalInstance()->start([self = QPointer(this), character = m_character, frame,
                                          scale = devicePixelRatio(), size = size(),
                                          key = KeyOf(frame)]() mutable {
        const QImage image = character.Render(frame, scale);
        const QImage shape = image.scaled(size).createAlphaMask();
        // The character returns to the interface's thread, which owns its picture.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, character = std::move(character), key, image, shape] {
                if (self)
                    self->OnPainted(key, image, shape);
            },
            Qt::QueuedConnection);
    });
}

QString CAgentCharacter::KeyOf(const CharacterFrame& frame) const
{
    return QString::number(devicePixelRatio()) + ' ' + frame.layers.join(' ');
}

void CAgentCharacter::OnPainted(const QString& key, const QImage& image, const QImage& shape)
{
    m_isPainting = false;
    // Without a compositor, what is transparent would be black. Clicks beside the figure pass through too.
    Picture picture{image, QRegion(QBitmap::fromImage(shape))};
    if (picture.shape.isEmpty())
        picture.shape = NothingShown;
    m_pictures.insert(key, new Picture(picture), static_cast<qsizetype>(image.sizeInBytes() >> 10) + 1);

    const CharacterFrame& current = m_animation[m_frame];
    if (KeyOf(current) == key)
        Present(picture);
    else if (!m_pictures.contains(KeyOf(current)))
        Paint(current);
}

// The window system shows a new shape at once, with black where nothing is painted yet: the picture follows
// straight away, not on a later turn of the loop.
void CAgentCharacter::Present(const Picture& picture)
{
    m_picture = picture;
    setMask(m_picture.shape);
    repaint();
    m_frameTimer.start(m_animation[m_frame].durationMs);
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
