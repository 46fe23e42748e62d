#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/SplashDlg.h"
#include "tools/dialogs/TipOfDayDlg.h"
#include "tools/proxy/ProxySettings.h"

namespace {

// Start-up holds the event loop until the splash has gone, so whether it was seen at all is learnt on the
// way.
class CSplashWatcher : public QObject
{
public:
    CSplashWatcher() { qApp->installEventFilter(this); }

    QSize shownSize; // of the last splash that was painted

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<CSplashDlg*>(watched))
            shownSize = static_cast<QWidget*>(watched)->size();
        return false;
    }
};

} // namespace

class SplashTest : public CBrowserTest
{
    Q_OBJECT

    static QPointer<CSplashDlg> Splash()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<CSplashDlg*>(window))
                return splash;
        }
        return nullptr;
    }

private Q_SLOTS:
    void anAnimatedLogoPlaysThroughOnceStartUpIsOver()
    {
        Start(); // with our logo, which is animated
        QPointer<CSplashDlg> splash = Splash();
        QVERIFY(splash && splash->isVisible() && splash->IsAnimatedGif());
        QList<int> drawn;
        connect(splash, &CAnimPicture::FrameDrawn, this, [&drawn](int index) { drawn.append(index); });
        WAIT_UNTIL(!splash || !splash->isVisible());
        QVERIFY(drawn.size() >= 2);
        QCOMPARE(drawn.last(), 0); // round to the first frame, and no further
        WAIT_UNTIL(!splash);
    }

    void inputEndsItAndAStillLogoGoesAtOnce()
    {
        Start();
        QPointer<CSplashDlg> splash = Splash();
        QVERIFY(splash && splash->isVisible());
        QTest::keyClick(&Frame(), Qt::Key_Shift);
        QVERIFY(!splash || !splash->isVisible());
        Quit();

        const QString still = QDir::home().filePath("still.png");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(still));
        Profile::Write(LogoSetting, still);
        const CSplashWatcher watcher;
        Start();
        splash = Splash();
        QVERIFY(!splash || !splash->isVisible());
        QCOMPARE(watcher.shownSize, picture.size());
    }

    void aLargeLogoIsShrunkToTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QRect>("fittedFrame");
        QTest::newRow("wide and tall") << QSize(4000, 3000) << QRect(2000, 1500, 2000, 1500)
                                       << QSize(1200, 900) << QRect(600, 450, 600, 450);
        QTest::newRow("tall") << QSize(100, 2000) << QRect(0, 0, 100, 2000) << QSize(45, 900)
                              << QRect(0, 0, 45, 900);
        QTest::newRow("a thin line stays seen")
            << QSize(8000, 10) << QRect(0, 0, 8000, 10) << QSize(1280, 1) << QRect(0, 0, 1280, 1);
        QTest::newRow("small enough")
            << QSize(400, 220) << QRect(8, 40, 386, 180) << QSize(400, 220) << QRect(8, 40, 386, 180);
    }

    void aLargeLogoIsShrunkToTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, frame);
        QFETCH(QSize, fitted);
        QFETCH(QRect, fittedFrame);
        Film film;
        film.size = size;
        film.frames.append({QImage(frame.size(), QImage::Format_ARGB32), frame});
        const Film shrunk = FitInto(film, {1280, 900});
        QCOMPARE(shrunk.size, fitted);
        QCOMPARE(shrunk.frames[0].m_area, fittedFrame);
        QCOMPARE(shrunk.frames[0].m_picture.size(), fittedFrame.size());
    }

    // The splash stays above every window, and would hide a message of the start-up.
    void aMessageAtStartEndsIt()
    {
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, "bad_host:80");
        Start(); // with our logo, which would play for a while
        QCOMPARE(Dialogs().Messages(), QStringList("Set Proxy Failed."));
        const QPointer<CSplashDlg> splash = Splash();
        QVERIFY(!splash || !splash->isVisible());
    }

    // The splash stays above every window, and would cover the tip's text and buttons.
    void theTipOfTheDayWaitsForTheSplashToGo()
    {
        Profile::Write(Settings::NoTipAtStartup, false);
        Start(); // with our logo, which plays for a while
        QPointer<CSplashDlg> splash = Splash();
        QVERIFY(splash && splash->isVisible());
        const auto tip = [] {
            const auto windows = QApplication::topLevelWidgets();
            return std::ranges::any_of(windows, [](QWidget* window) {
                return qobject_cast<CTipOfDayDlg*>(window) && window->isVisible();
            });
        };
        QVERIFY(!tip());
        WAIT_UNTIL(tip());
        QVERIFY(!splash || !splash->isVisible());
    }
};

REGISTER_TEST(SplashTest);
#include "SplashTest.moc"
