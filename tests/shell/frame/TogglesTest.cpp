#include "platform/engine/WebSettings.h"
#include "platform/kit/UserTools.h"
#include "support/BrowserTest.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

class TogglesTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    void everyToggleOutlastsARestart()
    {
        const auto isMarked = [this](CommandId id) { return Frame().Router().StateOf(id).marked; };
        Start();
        QMap<CommandId, bool> marks;
        for (const CommandId id : {Cmd::WorkOffline, Cmd::KillPopup, Cmd::Silent, Cmd::AutoComplete,
                                   Cmd::ClickSound, Cmd::NewWindowActive, Cmd::NewWindowFollow,
                                   Cmd::TabsAtBottom, Cmd::LockToolbar, Cmd::TextSmallest, Cmd::DisableJava,
                                   Cmd::DisableActiveX, Cmd::LoadAnimations, Cmd::StartupHome}) {
            marks[id] = !isMarked(id);
            Execute(id);
        }
        Quit();
        Start();
        for (const auto& [id, marked] : marks.asKeyValueRange())
            QVERIFY2(isMarked(id) == marked, Frame().Router().Find(id)->text);

        for (const CommandId id : {Cmd::StartupBlank, Cmd::StartupUrlList, Cmd::StartupLastPages})
            QVERIFY(!isMarked(id) && Execute(id) && isMarked(id));
    }

    void loadAnimationsIsOffUntilItSaysYes()
    {
        const auto isMarked = [this] { return Frame().Router().StateOf(Cmd::LoadAnimations).marked; };
        Start();
        QCOMPARE(WebSettings::StoredText(WebSettings::Animations), std::nullopt);
        QVERIFY(!isMarked());
        Execute(Cmd::LoadAnimations);
        QCOMPARE(WebSettings::StoredText(WebSettings::Animations), "yes");
        QVERIFY(isMarked());
        Execute(Cmd::LoadAnimations);
        QCOMPARE(WebSettings::StoredText(WebSettings::Animations), "no");
        QVERIFY(!isMarked());
    }

    void autoCompletionFlipsWhatIsStored_data()
    {
        QTest::addColumn<QStringList>("before"); // form, address; "-" for missing
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("after"); // form, passwords, append, suggest, address
        QTest::newRow("form on in capitals")
            << QStringList{"YES", "yes"} << true << QStringList{"no", "no", "no", "no", "yes"};
        QTest::newRow("form unreadable")
            << QStringList{"maybe", "-"} << true << QStringList{"yes", "yes", "yes", "yes", "-"};
        QTest::newRow("form off") << QStringList{"No", "-"} << false
                                  << QStringList{"yes", "yes", "yes", "yes", "-"};
        QTest::newRow("only the address switch")
            << QStringList{"-", "NO"} << true << QStringList{"-", "-", "-", "-", "yes"};
        QTest::newRow("only the address switch, on")
            << QStringList{"-", "yes"} << true << QStringList{"-", "-", "-", "-", "no"};
        QTest::newRow("a new profile")
            << QStringList{"-", "-"} << true << QStringList{"no", "no", "no", "no", "-"};
    }

    void autoCompletionFlipsWhatIsStored()
    {
        QFETCH(QStringList, before);
        using namespace WebSettings;
        const QList<YesNoSetting> settings{FormSuggest, FormSuggestPasswords, AppendCompletion, AutoSuggest,
                                           UseAutoComplete};
        const auto store = [](const YesNoSetting& setting, const QString& text) {
            if (text != "-")
                Profile::Write(StringSetting{setting.section, setting.name, "", setting.store}, text);
        };
        store(FormSuggest, before[0]);
        store(UseAutoComplete, before[1]);
        Start();
        QTEST(Frame().Router().StateOf(Cmd::AutoComplete).marked, "marked");
        Execute(Cmd::AutoComplete);
        QStringList after;
        for (const YesNoSetting& setting : settings)
            after.append(StoredText(setting).value_or("-"));
        QTEST(after, "after");
    }

    void theSmallDialogsStoreTheirChoices()
    {
        Start();
        const QString home =
            Server().ServePage("/home", "<title>off</title><script>document.title='on'</script>");
        Dialogs().OnNext([&home](QDialog& options) {
            options.findChild<QLineEdit*>()->setText(home);
            options.accept();
        });
        Execute(Cmd::InternetOptions);
        Execute(Cmd::NewHomePage);
        WAIT_FOR_EQUAL(Page().Title(), "on");

        Dialogs().OnNext([](QDialog& security) {
            security.findChild<QCheckBox*>()->click();
            security.accept();
        });
        Execute(Cmd::SecurityDialog);
        WAIT_FOR_EQUAL(Page().Title(), "off");
    }

    void offlineStopsEveryRequest()
    {
        OpenHtml("");
        Execute(Cmd::WorkOffline);
        QCOMPARE(PaneText(CMainStatusBar::OnlinePane), "Offline");
        const qsizetype requests = Server().Requests().size();

        Evaluate("failed = 0; fetch('/data').catch(() => ++failed);"
                 "new WebSocket('ws://' + location.host).onerror = () => ++failed; 0");
        WAIT_FOR_EQUAL(Evaluate("failed"), 2);
        QCOMPARE(Open(Server().ServePage("/next", "<title>Next</title>")).State(), PageStateFailed);
        QCOMPARE(Server().Requests().size(), requests);

        Execute(Cmd::WorkOffline);
        Execute(Cmd::Refresh);
        WAIT_FOR_EQUAL(Page().Title(), "Next");
    }

    void loadOptionsStopTheirContent_data()
    {
        QTest::addColumn<CommandId>("option");
        QTest::addColumn<QString>("path");
        QTest::newRow("images") << CommandId(Cmd::LoadImages) << "/a.png";
        QTest::newRow("scripts") << CommandId(Cmd::DisableScripts) << "/a.js";
        QTest::newRow("videos") << CommandId(Cmd::LoadVideos) << "/a.webm";
        QTest::newRow("sounds") << CommandId(Cmd::LoadSounds) << "/a.mp3";
    }

    void loadOptionsStopTheirContent()
    {
        QFETCH(CommandId, option);
        QFETCH(QString, path);
        Start();
        Execute(option);
        Quit();

        OpenHtml(
            "<img src=a.png><script src=a.js></script><video src=a.webm></video><audio src=a.mp3></audio>");
        for (const QString other : {"/a.png", "/a.js", "/a.webm", "/a.mp3"})
            WAIT_UNTIL(other == path || !Server().RequestsFor(other).isEmpty());
        QVERIFY(Server().RequestsFor(path).isEmpty());

        Execute(option);
        WAIT_UNTIL(!Server().RequestsFor(path).isEmpty());
    }

    void picturesStayAwayOnceImagesAreOff()
    {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&png, "PNG");
        Server().Serve("/a.png", {png.data(), "image/png"});
        OpenHtml("<img src=a.png>");
        const auto drawn = [this] {
            return Evaluate("document.querySelector('img').naturalWidth").toInt() > 0;
        };
        WAIT_UNTIL(drawn());
        const qsizetype fetched = Server().RequestsFor("/a.png").size();

        // The option and F5 each load the page anew, which may begin only after the command has returned.
        const auto reloaded = [this] {
            return !Page().IsNavigating() &&
                   Evaluate("window.older === undefined && document.readyState == 'complete'").toBool();
        };
        Evaluate("window.older = true");
        Execute(Cmd::LoadImages);
        WAIT_UNTIL(reloaded());
        QVERIFY2(!drawn(), "after the option");
        Evaluate("window.older = true");
        Execute(Cmd::Refresh);
        WAIT_UNTIL(reloaded());
        QVERIFY2(!drawn(), "after F5");
        OpenHtml("<img src=a.png>");
        WAIT_UNTIL(Evaluate("document.readyState") == "complete");
        QVERIFY2(!drawn(), "in another page");
        QCOMPARE(Server().RequestsFor("/a.png").size(), fetched);
    }

    // A background page that showed the answer to a form sent the form again at each toggle.
    void optionsLeaveTheAnswerToAFormAlone()
    {
        Server().ServePage("/answer", "<title>Answered</title>answered");
        OpenHtml("<form method=post action=/answer><input name=q value=1><button>Send</button></form>");
        Click("button");
        WAIT_FOR_EQUAL(Page().Title(), "Answered");
        WaitForLoad(Page());
        QCOMPARE(Server().RequestsFor("/answer").size(), 1);

        const QString plain = Server().ServePage("/plain", "<title>Plain</title>");
        Open(plain, OpenInFront);
        for (const CommandId option : {Cmd::LoadImages, Cmd::LoadImages, Cmd::DisableScripts}) {
            const qsizetype loads = Server().RequestsFor("/plain").size();
            Execute(option);
            WAIT_UNTIL(Server().RequestsFor("/plain").size() > loads);
            WaitForLoad(Page());
        }
        WaitForLoad(Page(0));
        QCOMPARE(Server().RequestsFor("/answer").size(), 1);
        QCOMPARE(Page(0).Title(), "Answered");

        // The user's own command still loads it again.
        View().SelectPage(0);
        Execute(Cmd::Refresh);
        WAIT_FOR_EQUAL(Server().RequestsFor("/answer").size(), 2);
    }

    void aVideoWithoutATellingNameIsStoppedToo()
    {
        Profile::Write(WebSettings::Videos, false);
        Server().Stall("/stream");
        OpenHtml("<video src=stream></video><img src=after.png>");
        WAIT_UNTIL(Evaluate("document.querySelector('video').src === ''").toBool());
        // The picture is asked for after the video, so by the time it has come the video would have been.
        WAIT_UNTIL(!Server().RequestsFor("/after.png").isEmpty());
        QVERIFY(Server().RequestsFor("/stream").isEmpty());
    }

    void steppingThroughTabsMakesPagesCurrent()
    {
        OpenHtml("<title>One</title>").SetLocked(true);
        OpenHtml("<title>Two</title>");
        Press(Qt::Key_F3);
        WAIT_UNTIL(Frame().windowTitle().startsWith("One"));
        QCOMPARE(Frame().TabStrip().ItemImage(0), TabImageLocked);
        Press(Qt::Key_F2);
        WAIT_FOR_EQUAL(View().CurrentIndex(), 1);
    }

    void userToolsGetTheirArgumentsAndFolder()
    {
        QCOMPARE(UserTools::Load().size(), 6);
        UserTools::Save(
            {{"Touch, \"it\"", "touch", "\"a b\" ;", QDir::homePath()}, {"None", "no-such-tool"}});
        Start();
        QCOMPARE(MenuTexts(MenuListId::UserTools), QStringList({"Touch, \"it\"", "None"}));
        Execute(Cmd::UserTools.At(0));
        WAIT_UNTIL(QDir::home().exists("a b") && QDir::home().exists(";"));
        Execute(Cmd::UserTools.At(1));
        QCOMPARE(Dialogs().Messages().size(), 1);
    }
};

REGISTER_TEST(TogglesTest);
#include "TogglesTest.moc"
