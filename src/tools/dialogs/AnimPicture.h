// Shows a still picture or plays an animated GIF, and takes the picture's size.
#pragma once

#include <QTimer>
#include <QWidget>

struct GifFrame
{
    QImage m_picture;
    QRect m_area;
    int m_nDelay = -1; // in hundredths of a second
    int m_nDisposal = 0;
};

// A decoded picture. It has no frames when the data is no picture, or would need too much memory.
struct Film
{
    static Film FromFile(const QString& path);
    static Film FromMemory(const QByteArray& data);

    QSize size;
    QList<GifFrame> frames;
};

class CAnimPicture : public QWidget
{
    Q_OBJECT

public:
    explicit CAnimPicture(QWidget* parent = nullptr);

    bool Load(const Film& film);
    bool LoadFile(const QString& path) { return Load(Film::FromFile(path)); }
    bool LoadFromMemory(const QByteArray& data) { return Load(Film::FromMemory(data)); }
    void FreePictures();

    void Play();
    void StopPlaying();

    QSize GetImageSize() const { return m_canvas.size(); }
    bool IsAnimatedGif() const { return m_frames.size() > 1; }

    static std::chrono::milliseconds WaitAfter(int delay);

Q_SIGNALS:
    void FrameDrawn(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFrame(int index);
    void ShowNextFrame();

    QList<GifFrame> m_frames;
    QImage m_canvas;
    QImage m_underFrame;
    int m_shown = 0;
    QTimer m_timer;
};
