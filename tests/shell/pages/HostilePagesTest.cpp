#include "support/BrowserTest.h"

// Pages written to crash, flood or fool the browser, driven by the user's real input.
class HostilePagesTest : public CBrowserTest
{
    Q_OBJECT

    // Every page in turn is made current and its window resized, which is where a broken window shows.
    void VisitEveryPage()
    {
        for (int index = 0; index < View().PageCount(); ++index) {
            View().SelectPage(index);
            Frame().InvalidateStates();
            View().resize(View().size() + QSize(index % 2 ? -7 : 7, 5));
            QTest::qWait(50);
        }
    }

private Q_SLOTS:
    void windowsThatNeverLoadSurvive_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("inFront");
        QTest::addColumn<QString>("shown"); // in the new window's document once it has settled
        const QString replaced = "window.open('javascript:\"<title>Replaced</title>\"')";
        const QString written = "var w = window.open('', 'x'); w.document.write('<title>Written</title>')";
        QTest::newRow("replaced by a script, in front") << replaced << true << "Replaced";
        QTest::newRow("replaced by a script, behind") << replaced << false << "Replaced";
        QTest::newRow("written, behind") << written << false << "Written";
        QTest::newRow("written, in front") << written << true << "Written";
        QTest::newRow("written, opener closes") << written + "; window.close()" << false << "Written";
        QTest::newRow("data address") << "window.open('data:text/html,<title>Data</title>')" << false << "";
        QTest::newRow("answered with no content") << "window.open('/empty')" << false << "";
    }

    void windowsThatNeverLoadSurvive()
    {
        QFETCH(QString, script);
        QFETCH(bool, inFront);
        QFETCH(QString, shown);
        Profile::Write(Settings::NewWindowActive, inFront);
        Server().Serve("/empty", {.status = "204 No Content"});
        OpenHtml("<button onclick=go()>Go</button><script>function go() { " + script.toUtf8() +
                 " }</script>");
        Click("button");
        WAIT_UNTIL(View().PageCount() == 2 || Page().IsClosed());
        VisitEveryPage();

        CWebBrowser2& popup = *View().Pages().last();
        WAIT_UNTIL(!popup.IsNavigating());
        QVERIFY(popup.GetLocationURL() != Server().Url("/empty"));
        if (!shown.isEmpty())
            WAIT_FOR_EQUAL(popup.Title(), shown);
        VisitEveryPage();
    }
};

REGISTER_TEST(HostilePagesTest);
#include "HostilePagesTest.moc"
