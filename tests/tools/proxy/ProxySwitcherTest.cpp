#include "tools/proxy/ProxySwitcher.h"

#include "platform/desktop/Files.h"
#include "platform/engine/ProcessProxy.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"
#include "tools/proxy/LoadingDlg.h"
#include "tools/proxy/ProxyList.h"
#include "tools/proxy/ProxyListReader.h"
#include "tools/proxy/ProxyOrganizerDlg.h"
#include "tools/proxy/ProxySettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>

class ProxySwitcherTest : public CBrowserTest
{
    Q_OBJECT

    QString Pane() const { return PaneText(CMainStatusBar::ProxyPane); }

    static void FillIn(QDialog& organizer, const QStringList& addressPortAndSeconds)
    {
        organizer.findChild<QCheckBox*>()->setChecked(true);
        const auto fields = organizer.findChildren<QLineEdit*>();
        for (int field = 0; field < fields.size(); ++field)
            fields[field]->setText(addressPortAndSeconds[field]);
    }

private Q_SLOTS:
    void theFirstPageGoesThroughTheStoredProxy()
    {
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, ProxyNameOf(Server()));
        const auto program = Launch({"http://site.test/first"});
        WAIT_UNTIL(!Server().Requests().isEmpty());
        QCOMPARE(Server().Requests().first().target, "http://site.test/first");
        program->terminate();
        QVERIFY(WaitForExit(*program));
    }

    void startsDirectUnlessEnabledAndUsable_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("pane");
        QTest::newRow("not exactly 1") << 2 << "a.test:80" << QStringList() << "";
        QTest::newRow("none stored") << 1 << "" << QStringList() << "";
        QTest::newRow("bad port") << 1 << "a.test:70000" << QStringList("Set Proxy Failed.") << "";
        QTest::newRow("bad host") << 1 << "bad_host:80" << QStringList("Set Proxy Failed.") << "";
    }

    void startsDirectUnlessEnabledAndUsable()
    {
        QFETCH(int, enable);
        QFETCH(QString, proxy);
        Profile::Write(ProxySettings::Enable, enable);
        Profile::Write(ProxySettings::Current, proxy);
        Start();
        QCOMPARE(ProcessProxy::Current(), "");
        QTEST(Pane(), "pane");
        QTEST(Dialogs().Messages(), "messages");

        // Its icon too goes with the proxy.
        const CStatusPane& pane = Frame().StatusBar().Pane(CMainStatusBar::ProxyPane);
        QCOMPARE(pane.isVisibleTo(&Frame().StatusBar()), !Pane().isEmpty());
    }

    // A stored proxy is tried, and the pane shows one only while it is in force.
    void enableTriesTheStoredProxyBeforeTheOrganizer()
    {
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, "bad_host:80");
        Start();
        const qsizetype before = Dialogs().Messages().size();
        Dialogs().OnNext<CProxyOrganizerDlg>([](CProxyOrganizerDlg& organizer) { organizer.reject(); });
        Execute(Cmd::EnableProxy);
        WAIT_UNTIL(Dialogs().Messages().size() > before);
        QCOMPARE(Dialogs().Messages().last(), "failed");
        QVERIFY(!Dialogs().IsDone()); // the organizer did not open
        QCOMPARE(Profile::Read(ProxySettings::Enable), 0);
        QCOMPARE(ProcessProxy::Current() + Pane(), "");
        QVERIFY(!Frame().StatusBar().Pane(CMainStatusBar::ProxyPane).isVisibleTo(&Frame().StatusBar()));

        Profile::Write(ProxySettings::Current, "");
        Execute(Cmd::EnableProxy);
        WAIT_UNTIL(Dialogs().IsDone());
    }

    void menuChoosesAndTheCommandToggles()
    {
        PutFile(ProxyList::Path(), "a.test:1\r\n\r\n:80\r\nremark\nb.test:2\nbad:0\n");
        Start();
        QVERIFY(!Frame().Router().StateOf(Cmd::AutoChangeProxy).enabled);
        WAIT_FOR_EQUAL(MenuTexts(MenuListId::Proxies), (QStringList{"-", "a.test:1", "b.test:2"}));
        Execute(Cmd::Proxies.At(0));
        Execute(Cmd::Proxies.At(1));
        Execute(Cmd::Proxies.At(2));
        QCOMPARE(Pane(), "b.test:2");
        QCOMPARE(Profile::Read(ProxySettings::Enable), 0);

        Execute(Cmd::AutoChangeProxy);
        Execute(Cmd::EnableProxy);
        QCOMPARE(ProcessProxy::Current() + Pane(), "");
        QVERIFY(!Frame().Router().StateOf(Cmd::AutoChangeProxy).marked);
        Execute(Cmd::EnableProxy);
        QCOMPARE(ProcessProxy::Current(), "b.test:2");
        QCOMPARE(Profile::Read(ProxySettings::Enable), 1);

        // A list written in wide characters is read as well, once it has changed.
        const QString wide = "c.test:3\r\n\u00e9.test:4\r\n";
        PutFile(ProxyList::Path(),
                "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2));
        WAIT_FOR_EQUAL(MenuTexts(MenuListId::Proxies), (QStringList{"-", "c.test:3"}));
    }

    void rotationGoesRoundAtMostOnceASecond()
    {
        // Junk lines count as positions, and are passed over.
        const QString proxy = ProxyNameOf(Server());
        PutFile(
            ProxyList::Path(),
            (proxy + "\n\nb.test:2\nbad:0\n\x01\xFF\xFEjunk.test:80\n" + proxy + "\n\nthe end\n").toLatin1());
        Server().ServePage("/first", "<title>First</title>");
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, proxy);
        Profile::Write(ProxySettings::Rotate, true);
        Profile::Write(ProxySettings::RotationPeriod, 1);
        QStringList seen;
        QElapsedTimer clock;
        Start();
        clock.start();
        QObject listener;
        connect(Frame().findChild<CProxySwitcher*>(), &CProxySwitcher::Changed, &listener,
                [&] { seen.append(Profile::Read(ProxySettings::Current)); });
        QCOMPARE(Open("http://site.test/first").GetLocationName(), "First");
        WAIT_UNTIL(seen.size() >= 4);
        QCOMPARE(seen.first(4), (QStringList{proxy, "b.test:2", proxy, proxy}));
        QCOMPARE_GE(clock.elapsed(), 3 * 1000);
        QCOMPARE(Dialogs().Messages(), QStringList());
    }

    void theProxyOffMeansNoRotation()
    {
        PutFile(ProxyList::Path(), "a.test:1\n");
        Profile::Write(ProxySettings::Rotate, true);
        Start();
        QVERIFY(!Frame().Router().StateOf(Cmd::AutoChangeProxy).marked);
        QVERIFY(!Profile::Read(ProxySettings::Rotate));

        Dialogs().OnNext<CProxyOrganizerDlg>([](CProxyOrganizerDlg& organizer) {
            FillIn(organizer, {"a.test", "1", "1"});
            organizer.findChildren<QCheckBox*>().at(1)->setChecked(true);
            organizer.findChild<QCheckBox*>()->setChecked(false);
            organizer.accept();
        });
        Execute(Cmd::OrganizeProxies);
        QVERIFY(!Profile::Read(ProxySettings::Rotate));
        QVERIFY(!Frame().Router().StateOf(Cmd::AutoChangeProxy).marked);
        QVERIFY(!Frame().findChild<CProxySwitcher*>()->IsRotating());
        QVERIFY(!Execute(Cmd::AutoChangeProxy) || !Frame().findChild<CProxySwitcher*>()->IsRotating());
    }

    void outsideTextIsShortenedToFit()
    {
        const QString longName = QString("a").repeated(5000) + ".test:80";
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, longName);
        Start();
        const int paneWidth = Frame().StatusBar().Pane(CMainStatusBar::ProxyPane).sizeHint().width();
        QCOMPARE_LT(paneWidth, Frame().StatusBar().width() / 2);
        QCOMPARE_LT(Frame().Router().StateOf(Cmd::EnableProxy).text.size(), 100);
    }

    void theAccessKeyStaysAtTheEndOfTheEnableItem()
    {
        Profile::Write(ProxySettings::Current, "a.test:1");
        Start();
        QCOMPARE(Frame().Router().StateOf(Cmd::EnableProxy).text, "&Enable Proxy Server(a.test:1)");
        QTranslator chinese;
        QVERIFY(chinese.load(":/translations/wayfarer_zh_CN"));
        QCoreApplication::installTranslator(&chinese);
        const QString text = Frame().Router().StateOf(Cmd::EnableProxy).text;
        QCoreApplication::removeTranslator(&chinese);
        QCOMPARE(text, QString::fromUtf8("\u542f\u7528\u4ee3\u7406\u670d\u52a1\u5668(a.test:1)(&E)"));
    }

    void downloadReplacesTheListOnlyByAList()
    {
        QByteArray junk(64 * 1024, 0);
        for (qsizetype n = 0; n < junk.size(); ++n)
            junk[n] = static_cast<char>((n * 7919 + n / 13) % 256);
        const std::pair<HttpResponse, QByteArray> cases[] = {
            {{.body = "b.test:2", .status = "500 Sorry"}, "a.test:1"},
            {{"<p style='color:red'>Error: no list"}, "a.test:1"},
            {{}, "a.test:1"}, // endless
            {{"fresh\nb.test:2\n"}, "b.test:2\r\n"},
            {{junk + "\nc.test:3\r\n" + junk}, "c.test:3\r\n"},
        };
        PutFile(ProxyList::Path(), "a.test:1");
        Profile::Write(ProxySettings::ListHost, ProxyNameOf(Server()));
        Start();
        const qint64 residentBefore = ResidentBytes();
        for (const auto& [response, content] : cases) {
            if (response.body.isEmpty())
                Server().Endless("/software/anonproxylist.sia", "text/plain");
            else
                Server().Serve("/software/anonproxylist.sia", response);
            Execute(Cmd::UpdateProxyList);
            QVERIFY(!Frame().findChild<CLoadingDlg*>()->close());
            WAIT_UNTIL(!Frame().findChild<CLoadingDlg*>());
            QCOMPARE(ReadFile(ProxyList::Path()), content);
        }
        QCOMPARE_LT(PeakResidentBytes() - residentBefore, 200 * 1024 * 1024);
        QCOMPARE(Dialogs().Messages(),
                 (QStringList{"Update Proxy List Failed!", "Update Proxy List Failed!",
                              "Update Proxy List Failed!", "Update Proxy List Successed!",
                              "Update Proxy List Successed!"}));
        WAIT_FOR_EQUAL(MenuTexts(MenuListId::Proxies), (QStringList{"-", "c.test:3"}));
    }

    void organizerStoresAndAppliesAnImportedProxy()
    {
        Profile::Write(ProxySettings::Current, "");
        Start();
        Dialogs().OnNext<CProxyOrganizerDlg>([this](CProxyOrganizerDlg& organizer) {
            Dialogs().ChooseFile(PutFile(QDir::homePath() + "/list.txt",
                                         ":80\na.test:1\n\xC3\x28\x01junk.test:8\nb.test: 2 \nbad:0\n"));
            organizer.findChildren<QPushButton*>().at(1)->click();
            FillIn(organizer, {"", "0", "7"});
            auto* list = organizer.findChild<QTableView*>();
            WAIT_FOR_EQUAL(list->model()->rowCount(), 2);
            Q_EMIT list->doubleClicked(list->model()->index(1, 0));
            organizer.accept();
        });
        Execute(Cmd::EnableProxy);
        QCOMPARE(Pane(), "b.test:2");
        QCOMPARE(Profile::Read(ProxySettings::RotationPeriod), 7000);
        WAIT_FOR_EQUAL(ReadFile(ProxyList::Path()), "a.test:1\r\nb.test: 2 \r\n");

        QVERIFY(QFile::remove(ProxyList::Path()) && QDir().mkdir(ProxyList::Path()));
        Dialogs().OnNext<CProxyOrganizerDlg>([](CProxyOrganizerDlg& organizer) {
            organizer.findChild<QCheckBox*>()->setChecked(false);
            organizer.accept();
        });
        Execute(Cmd::OrganizeProxies);
        QCOMPARE(ProcessProxy::Current() + Pane(), "");
        WAIT_UNTIL(Dialogs().Messages().value(0).startsWith("The proxy list could not be written"));
    }

    void organizerKeepsALargeListWholeAndInOrder()
    {
        constexpr int Proxies = 200'000;
        QByteArray proxies;
        QByteArray file;
        for (int n = 0; n < Proxies; ++n) {
            const QByteArray proxy =
                "p" + QByteArray::number(n) + ".test:" + QByteArray::number(1 + n % 9999);
            proxies += proxy + "\r\n";
            file += proxy + (n % 2 ? "\n" : "\r\n");
            if (n % 1000 == 0)
                file += "# a remark\r\n\r\n" + QByteArray(100'000, 'x') + "\n";
        }
        const QByteArray imported = "i1.test:1\r\ni2.test:2\r\n";
        const QString importedPath = PutFile(QDir::homePath() + "/small.txt", "i1.test:1\ni2.test:2");
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, "a.test:1");
        Start();
        PutFile(ProxyList::Path(), file);

        // OK before the list has come writes it all the same.
        Dialogs().OnNext<CProxyOrganizerDlg>([](CProxyOrganizerDlg& organizer) { organizer.accept(); });
        Execute(Cmd::OrganizeProxies);
        WAIT_FOR_EQUAL(ReadFile(ProxyList::Path()), proxies);

        // The fields take the last row once the list is shown, and the import is asked for.
        const auto takeLastRowAndImport = [&](CProxyOrganizerDlg& organizer) {
            auto* list = organizer.findChild<QTableView*>();
            WAIT_FOR_EQUAL(list->model()->rowCount(), Proxies);
            Q_EMIT list->doubleClicked(list->model()->index(Proxies - 1, 0));
            Dialogs().ChooseFile(importedPath);
            organizer.findChildren<QPushButton*>().at(1)->click();
        };
        Dialogs().OnNext<CProxyOrganizerDlg>([&](CProxyOrganizerDlg& organizer) {
            takeLastRowAndImport(organizer);
            // Cancel drops an OK that waits for the imported list.
            organizer.accept();
            QPushButton* cancel = organizer.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
            QVERIFY(organizer.isVisible() && cancel->isEnabled());
            cancel->click();
        });
        Execute(Cmd::OrganizeProxies);
        QCOMPARE(ReadFile(ProxyList::Path()), proxies);
        QCOMPARE(Profile::Read(ProxySettings::Current), "a.test:1");

        // The fields take the last row, and OK waits for the imported list that it writes.
        Dialogs().OnNext<CProxyOrganizerDlg>([&](CProxyOrganizerDlg& organizer) {
            takeLastRowAndImport(organizer);
            organizer.accept();
        });
        Execute(Cmd::OrganizeProxies);
        QCOMPARE(Pane(), "p199999.test:20");
        WAIT_FOR_EQUAL(ReadFile(ProxyList::Path()), imported);
        WAIT_FOR_EQUAL(MenuTexts(MenuListId::Proxies), (QStringList{"-", "i1.test:1", "i2.test:2"}));
    }

    void organizerRefusesBadFields()
    {
        const QList<QStringList> cases{{"nodot", "80", "6"}, {"a.test", "0", "6"},  {"a.test", "65536", "6"},
                                       {"a.test", "x", "6"}, {"a.test", "80", "0"}, {"a.test", "80", "61"}};
        CProxyListReader list(0);
        CProxyOrganizerDlg organizer(list, nullptr);
        for (const QStringList& fields : cases) {
            FillIn(organizer, fields);
            organizer.accept();
        }
        QCOMPARE(Dialogs().Messages().size(), cases.size());
        QCOMPARE(Profile::Read(ProxySettings::Current), "");
    }
};

REGISTER_TEST(ProxySwitcherTest);
#include "ProxySwitcherTest.moc"
