/*
 * Decodes a picture file into a Film of frames and plays it in a widget. GIFs are split into
 * frames by CGifWalk and decoded one by one, while other formats become a film of a single frame.
 * CAnimPicture keeps one canvas on which DrawFrame paints each frame over the last; the timer then
 * calls ShowNextFrame, which first clears up after the frame on show. Load must come before Play,
 * and a failed decode shows up as a film without frames.
 */
#include "tools/dialogs/AnimPicture.h"

#include "platform/desktop/Files.h"
#include "tools/dialogs/GifWalk.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr qint64 LargestFile = 64 << 20;
constexpr qint64 MostPixelsOfAPicture = 16 << 20;
// Summed over the frames of a film: 32 frames of 1024 by 1024 pixels just fit.
constexpr qint64 MostPixelsOfAllFrames = 32 << 20;
constexpr int MostFrames = 4096;

// Disposal codes of the GIF format that need work before the next frame; with the others the frame
// stays on the canvas.
enum Disposal
{
    RestoreBackground = 2,
    RestorePrevious = 3,
};

qint64 PixelsOf(const QSize& size)
{
    // Widened before multiplying, as two large sides would overflow an int.
    return qint64{size.width()} * size.height();
}

Film DecodeStill(QByteArray data)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // The content decides the format, and no limit on its size keeps a drawing from taking for ever.
    if (reader.format().startsWith("svg"))
        return {};
    // The size is asked before read(), so a picture over the limit is refused without being
    // decoded.
    const QImage picture = PixelsOf(reader.size()) <= MostPixelsOfAPicture ? reader.read() : QImage();
    return picture.isNull() ? Film() : Film{picture.size(), {{picture, picture.rect()}}};
}

Film DecodeGif(const QByteArray& data)
{
    CGifWalk walk(data);
    Film film{walk.ScreenSize()};
    if (film.size.isEmpty() || PixelsOf(film.size) > MostPixelsOfAPicture)
        return {};

    qint64 pixels = 0;
    for (int count = 1; const auto blocks = walk.ExtractFrameBlocks(); ++count) {
        // Areas are added up before their frame is decoded, and going over a limit drops the whole
        // film. Empty frames count towards MostFrames too, although they are skipped below.
        pixels += PixelsOf(blocks->area.size());
        if (count > MostFrames || pixels > MostPixelsOfAllFrames)
            return {};
        if (blocks->area.isEmpty())
            continue;
        // A frame that cannot be decoded is left out and the rest of the film still plays.
        if (const QImage picture = QImage::fromData(blocks->file, "GIF"); !picture.isNull())
            film.frames.append({picture, blocks->area, blocks->delay, blocks->disposal});
    }
    return film;
}

} // namespace

Film Film::FromFile(const QString& path)
{
    const auto data = ReadFileOfAtMost(path, LargestFile);
    return data ? FromMemory(*data) : Film();
}

Film Film::FromMemory(const QByteArray& data)
{
    return CGifWalk::IsGif(data) ? DecodeGif(data) : DecodeStill(data);
}

CAnimPicture::CAnimPicture(QWidget* parent) : QWidget(parent), m_timer(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CAnimPicture::ShowNextFrame);
}

bool CAnimPicture::Load(const Film& film)
{
    // Done before the check, so an empty film also removes the picture shown before.
    FreePictures();
    if (film.frames.isEmpty())
        return false;

    m_frames = film.frames;
    m_canvas = QImage(film.size, QImage::Format_RGB32);
    m_canvas.fill(palette().color(QPalette::Window));
    setFixedSize(GetImageSize());
    return true;
}

void CAnimPicture::FreePictures()
{
    // The timer must stop before the frames go, since ShowNextFrame indexes them without a check.
    StopPlaying();
    m_frames.clear();
    m_canvas = {};
    m_underFrame = {};
    update();
}

void CAnimPicture::Play()
{
    if (!m_frames.isEmpty())
        DrawFrame(0);
}

void CAnimPicture::StopPlaying()
{
    m_timer.stop();
}

// Files with a tiny delay, or none, were made for players that slowed them down.
std::chrono::milliseconds CAnimPicture::WaitAfter(int delay)
{
    using namespace std::chrono_literals;
    constexpr int ShortestDelay = 5;
    // GIF delays are hundredths of a second: 4 becomes 100 ms, 5 stays 50 ms, and 2000 is cut from
    // 20 s to 10 s.
    return delay < ShortestDelay ? 100ms : std::min<std::chrono::milliseconds>(delay * 10ms, 10s);
}

void CAnimPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, m_canvas);
}

void CAnimPicture::DrawFrame(int index)
{
    const GifFrame& frame = m_frames[index];
    if (index == 0)
        m_canvas.fill(palette().color(QPalette::Window));
    // The area must be saved before the frame covers it; ShowNextFrame puts it back.
    if (frame.m_nDisposal == RestorePrevious)
        m_underFrame = m_canvas.copy(frame.m_area);
    QPainter(&m_canvas).drawImage(frame.m_area.topLeft(), frame.m_picture);
    update();

    m_shown = index;
    // The timer fires once, so each frame starts it again with its own delay. A still picture
    // never starts it.
    if (IsAnimatedGif())
        m_timer.start(WaitAfter(frame.m_nDelay));
    // Comes last, when the timer is already running, so a slot that stops the playing is not
    // overruled.
    Q_EMIT FrameDrawn(index);
}

void CAnimPicture::ShowNextFrame()
{
    // Disposal belongs to the frame on show and so happens when its time is up, not when it is
    // drawn.
    const GifFrame& frame = m_frames[m_shown];
    if (frame.m_nDisposal == RestoreBackground)
        QPainter(&m_canvas).fillRect(frame.m_area, palette().button());
    else if (frame.m_nDisposal == RestorePrevious)
        QPainter(&m_canvas).drawImage(frame.m_area.topLeft(), m_underFrame);
    // After the last frame comes frame 0, for which DrawFrame wipes the canvas, so nothing is
    // carried over from one round to the next.
    DrawFrame((m_shown + 1) % static_cast<int>(m_frames.size()));
}
