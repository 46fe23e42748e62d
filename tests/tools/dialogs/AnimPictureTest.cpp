/*
 * Builds tiny GIF files from bytes and checks how a picture loads, draws and times them. Screen()
 * begins a file and each Frame() appended to it adds one pixel of image data, so they must be
 * joined in that order.
 */
#include "tools/dialogs/AnimPicture.h"
#include "support/Test.h"

using namespace std::chrono_literals;

namespace {

// The low byte comes first: 300 becomes 2C 01. Values above 65535 do not fit.
QByteArray Word(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8);
}

// The colours are red and blue.
QByteArray Screen(int width, int height)
{
    return "GIF89a" + Word(width) + Word(height) + QByteArray::fromHex("800000 ff0000 0000ff");
}

// One pixel of data, whatever size is claimed.
QByteArray Frame(int left, bool blue, int disposal, int side = 1)
{
    return QByteArray::fromHex("21f904") + char(disposal << 2) + Word(5) + QByteArray::fromHex("0000 2c") +
           Word(left) + Word(0) + Word(side) + Word(side) +
           QByteArray::fromHex(blue ? "00 02024c0100" : "00 0202440100");
}

} // namespace

class AnimPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesAreDisposedOfAsTheyAsk()
    {
        CAnimPicture picture;
        QStringList seen;
        connect(&picture, &CAnimPicture::FrameDrawn, this, [&] {
            const QImage image = picture.grab().toImage();
            QString row;
            for (int x = 0; x < 3; ++x)
                row += image.pixelColor(x, 0) == Qt::red    ? 'r'
                       : image.pixelColor(x, 0) == Qt::blue ? 'b'
                                                            : '.';
            seen.append(row);
        });
        const QByteArray comment = QByteArray::fromHex("21fe 026869 00");
        QVERIFY(picture.LoadFromMemory(Screen(3, 1) + Frame(0, false, 1) + comment + Frame(0, true, 3) +
                                       Frame(1, true, 2) + Frame(2, true, 0) + ';'));
        picture.Play();
        WAIT_UNTIL(seen.size() >= 5);
        // The first red pixel stays. The blue one over it is undone, which brings the red back.
        // The next blue one is cleared after showing, so the fourth frame gives "r.b". The fifth
        // entry is the first frame of the next round, on an empty picture.
        QCOMPARE(seen.first(5), QStringList({"r..", "b..", "rb.", "r.b", "r.."}));
    }

    void noDelayIsTooShortOrTooLong()
    {
        // Delays count hundredths of a second. Below 5 they become 100 ms, and 2000, or 20 s, is
        // cut to 10 s.
        QCOMPARE(CAnimPicture::WaitAfter(-1), 100ms);
        QCOMPARE(CAnimPicture::WaitAfter(4), 100ms);
        QCOMPARE(CAnimPicture::WaitAfter(5), 50ms);
        QCOMPARE(CAnimPicture::WaitAfter(2000), 10000ms);
    }

    void aCutFileLoadsItsWholeFrames()
    {
        const QByteArray first = Screen(3, 1) + Frame(0, false, 0);
        const QByteArray whole = first + Frame(1, true, 0);
        CAnimPicture picture;
        // Tries every length. One whole frame is enough to load, but only the last byte of the
        // second makes it animated.
        for (qsizetype size = 0; size <= whole.size(); ++size) {
            QCOMPARE(picture.LoadFromMemory(whole.first(size)), size >= first.size());
            QCOMPARE(picture.IsAnimatedGif(), size == whole.size());
        }
    }

    void greedyFilesAreRefused()
    {
        CAnimPicture picture;
        // The claimed screen has 4,294,836,225 pixels, though the file is tiny.
        QVERIFY(!picture.LoadFromMemory(Screen(65535, 65535) + Frame(0, false, 0)));
        QVERIFY(!picture.LoadFromMemory(Screen(1, 1) + Frame(0, false, 0, 65535)));
        QVERIFY(!picture.LoadFromMemory(Screen(1, 1) + Frame(0, false, 0).repeated(100000)));
        QVERIFY(!picture.LoadFromMemory("<svg viewBox='0 0 9 9'><rect width='9' height='9'/></svg>"));
        QVERIFY(picture.LoadFile(":/shipped/logo.gif") && picture.IsAnimatedGif());
    }
};

REGISTER_TEST(AnimPictureTest);
#include "AnimPictureTest.moc"
