#include "shell/controls/SideBar.h"
#include "support/BrowserTest.h"
#include "support/StallWatch.h"

#include <QCryptographicHash>
#include <QScreen>

#include <QMimeData>

class WindowTest : public CBrowserTest
{
    Q_OBJECT

    bool BarsAreAway() const { return View().y() == 0; }

private Q_SLOTS:
    void fullScreenFoldsTheBarsWithoutLosingThem()
    {
        QCursor::setPos(600, 600);
        OpenHtml("");
        Press(Qt::Key_F11);
        WAIT_UNTIL(Frame().isFullScreen() && BarsAreAway() && Frame().pos().isNull());
        QVERIFY(Frame().StatusBar().isHidden());
        QCursor::setPos(600, 2);
        WAIT_UNTIL(!BarsAreAway());
        QCursor::setPos(600, 600);
        WAIT_UNTIL(BarsAreAway());
        Execute(Cmd::FocusAddressBar);
        WAIT_UNTIL(!BarsAreAway());
        Quit();

        Start();
        WAIT_UNTIL(Frame().isFullScreen() && BarsAreAway());
        Press(Qt::Key_F11);
        WAIT_UNTIL(Frame().isMaximized() && !BarsAreAway());
        QVERIFY(Frame().StatusBar().isVisible());
        QVERIFY(Frame().Router().StateOf(Cmd::ViewToolBar).marked);

        Execute(Cmd::ViewStatusBar);
        Execute(Cmd::FullScreen);
        Execute(Cmd::FullScreen);
        QVERIFY(Frame().StatusBar().isHidden());
    }

    // The window manager's close key, and the window made anew for the page views, lost it once.
    void aMaximisedWindowStaysMaximisedFromRunToRun()
    {
        Start();
        Frame().showMaximized();
        for (int run = 0; run < 2; ++run) {
            WAIT_UNTIL(Frame().isMaximized() && Frame().isActiveWindow());
            OutputOf("xdotool", {"key", "alt+F4"});
            WAIT_UNTIL(View().Pages().isEmpty());
            Quit();
            Start();
        }
        WAIT_UNTIL(Frame().isMaximized());
    }

    // It was restored off the screen, at 20000 by 15000, and drew nothing for seconds.
    void aWindowSavedLargerThanItsScreenComesBackOnIt()
    {
        // As the window saved it, whatever a window manager would have let it be.
        QWidget model;
        model.setGeometry(-718, -662, 20000, 15000);
        const QByteArray state = model.saveGeometry();
        Profile::Write(BinarySetting{"UISettings", "placement"},
                       QCryptographicHash::hash(state, QCryptographicHash::Md5) + state);

        Start();
        const CStallWatch watch;
        const QRect area = Frame().screen()->availableGeometry();
        WAIT_UNTIL(Frame().isVisible() && area.contains(Frame().frameGeometry()));
        OpenHtml("<p>Drawn");
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));
    }

    void sideBarSwitchesHidesAndIsRemembered()
    {
        Start();
        QVERIFY(Frame().SideBar().IsFavoritesVisible());
        Press(Qt::CTRL | Qt::Key_H);
        QVERIFY(Frame().SideBar().IsHistoryVisible());
        Press(Qt::CTRL | Qt::Key_I);
        QVERIFY(Frame().SideBar().IsFavoritesVisible());
        Frame().addDockWidget(Qt::RightDockWidgetArea, &Frame().SideBar());
        Press(Qt::CTRL | Qt::Key_I);
        Quit();

        Start();
        QVERIFY(Frame().SideBar().isHidden());
        QCOMPARE(Frame().dockWidgetArea(&Frame().SideBar()), Qt::RightDockWidgetArea);
    }

    void theMemoryPaneStaysTrueWhileItIsInSight()
    {
        OpenHtml("");
        const CStatusPane& pane = Frame().StatusBar().Pane(CMainStatusBar::MemoryPane);
        const MemoryStatus now = GetMemoryStatus();
        Frame().StatusBar().ShowMemory({now.availableBytes / 2, now.totalBytes}); // as if half had gone since
        QVERIFY(pane.Text().startsWith(QString::number(now.availableBytes / 2 / 1024000) + "MB/"));
        WAIT_UNTIL(!pane.Text().startsWith(QString::number(now.availableBytes / 2 / 1024000) + "MB/"));

        const QTimer* beat = Frame().StatusBar().findChild<QTimer*>();
        QVERIFY(beat && beat->isActive());
        Execute(Cmd::ViewStatusBar);
        QVERIFY(Frame().StatusBar().isHidden());
        QVERIFY(!beat->isActive());
        Execute(Cmd::ViewStatusBar);
        QVERIFY(beat->isActive());
    }

    void opensDroppedFiles()
    {
        const QString target = Server().ServePage("/target", "");
        const QString home = QDir::homePath();
        const QUrl page = QUrl::fromLocalFile(PutFile(home + "/page.html", "text"));
        QMimeData files;
        files.setUrls(
            {QUrl::fromLocalFile(PutFile(home + "/s.url", "[InternetShortcut]\nURL=javascript:1")),
             QUrl::fromLocalFile(PutFile(home + "/a.URL", "[InternetShortcut]\nURL=" + target.toUtf8())),
             page});
        OpenHtml("");
        Drop(Frame(), files);
        QCOMPARE(Addresses(), QStringList({target, page.toString()}));
        Drop(Frame(), files, {}, Qt::ControlModifier);
        QCOMPARE(Addresses().size(), 4);
    }
};

REGISTER_TEST(WindowTest);
#include "WindowTest.moc"
