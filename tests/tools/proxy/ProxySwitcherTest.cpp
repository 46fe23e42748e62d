#include "tools/proxy/ProxySwitcher.h"

#include "platform/desktop/Files.h"
#include "platform/engine/ProcessProxy.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"
#include "tools/proxy/LoadingDlg.h"
#include "tools/proxy/ProxyList.h"
#include "tools/proxy/ProxyOrganizerDlg.h"
#include "tools/proxy/ProxySettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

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
        QTest::newRow("not exactly 1") << 2 << "a.test:80" << QStringList();
        QTest::newRow("none stored") << 1 << "" << QStringList();
        QTest::newRow("bad port") << 1 << "a.test:70000" << QStringList("Set Proxy Failed.");
    }

    void startsDirectUnlessEnabledAndUsable()
    {
        QFETCH(int, enable);
        QFETCH(QString, proxy);
        Profile::Write(ProxySettings::Enable, enable);
        Profile::Write(ProxySettings::Current, proxy);
        Start();
        QCOMPARE(ProcessProxy::Current() + Pane(), "");
        QTEST(Dialogs().Messages(), "messages");
    }

    void menuChoosesAndTheCommandToggles()
    {
        PutFile(ProxyList::Path(), "a.test:1\r\n\r\n:80\r\nremark\nb.test:2\nbad:0\n");
        Start();
        QCOMPARE(MenuTexts(MenuListId::Proxies), (QStringList{"-", "a.test:1", "b.test:2", "bad:0"}));
        Execute(Cmd::Proxies.At(1));
        Execute(Cmd::Proxies.At(2));
        QCOMPARE(Dialogs().Messages(), QStringList{"failed"});
        QCOMPARE(Pane(), "b.test:2");
        QCOMPARE(Profile::Read(ProxySettings::Enable), 0);

        Execute(Cmd::AutoChangeProxy);
        Execute(Cmd::EnableProxy);
        QCOMPARE(ProcessProxy::Current() + Pane(), "");
        QVERIFY(!Frame().Router().StateOf(Cmd::AutoChangeProxy).marked);
        Execute(Cmd::EnableProxy);
        QCOMPARE(ProcessProxy::Current(), "b.test:2");
        QCOMPARE(Profile::Read(ProxySettings::Enable), 1);
    }

    void rotationGoesRoundAndComplainsOnce()
    {
        PutFile(ProxyList::Path(), "a.test:1\n\nb.test:2\nbad:0\nc.test:3\n\nthe end\n");
        Profile::Write(ProxySettings::RotationPeriod, 50);
        Start();
        Execute(Cmd::AutoChangeProxy);
        QStringList seen;
        QObject listener;
        connect(Frame().findChild<CProxySwitcher*>(), &CProxySwitcher::Changed, &listener,
                [&] { seen.append(Pane()); });
        WAIT_UNTIL(seen.size() >= 7);
        QCOMPARE(seen.first(4), (QStringList{"a.test:1", "b.test:2", "c.test:3", "a.test:1"}));
        QCOMPARE(Profile::Read(ProxySettings::Current), seen.last());
        QCOMPARE(Dialogs().Messages(), QStringList{"Set Proxy Failed."});
    }

    void downloadReplacesTheListOnlyByAList()
    {
        const std::pair<HttpResponse, QByteArray> cases[] = {
            {{.body = "b.test:2", .status = "500 Sorry"}, "a.test:1"},
            {{"<p style='color:red'>Error: no list"}, "a.test:1"},
            {{"fresh\nb.test:2\n"}, "fresh\nb.test:2\n"},
        };
        PutFile(ProxyList::Path(), "a.test:1");
        Profile::Write(ProxySettings::ListHost, ProxyNameOf(Server()));
        Start();
        for (const auto& [response, content] : cases) {
            Server().Serve("/software/anonproxylist.sia", response);
            Execute(Cmd::UpdateProxyList);
            QVERIFY(!Frame().findChild<CLoadingDlg*>()->close());
            WAIT_UNTIL(!Frame().findChild<CLoadingDlg*>());
            QCOMPARE(ReadFile(ProxyList::Path()), content);
        }
        QCOMPARE(Dialogs().Messages(), (QStringList{"Update Proxy List Failed!", "Update Proxy List Failed!",
                                                    "Update Proxy List Successed!"}));
    }

    void organizerStoresAndAppliesAnImportedProxy()
    {
        Profile::Write(ProxySettings::Current, ":0");
        Start();
        Dialogs().OnNext<CProxyOrganizerDlg>([this](CProxyOrganizerDlg& organizer) {
            Dialogs().ChooseFile(PutFile(QDir::homePath() + "/list.txt", ":80\na.test:1\nb.test: 2 \n"));
            organizer.findChildren<QPushButton*>().at(1)->click();
            FillIn(organizer, {"", "0", "7"});
            auto* list = organizer.findChild<QTreeWidget*>();
            Q_EMIT list->itemDoubleClicked(list->topLevelItem(1), 0);
            organizer.accept();
        });
        Execute(Cmd::EnableProxy);
        QCOMPARE(Pane(), "b.test:2");
        QCOMPARE(Profile::Read(ProxySettings::RotationPeriod), 7000);
        QCOMPARE(ReadFile(ProxyList::Path()), "a.test:1\r\nb.test: 2 \r\n");

        QVERIFY(QFile::remove(ProxyList::Path()) && QDir().mkdir(ProxyList::Path()));
        Dialogs().OnNext<CProxyOrganizerDlg>([](CProxyOrganizerDlg& organizer) {
            organizer.findChild<QCheckBox*>()->setChecked(false);
            organizer.accept();
        });
        Execute(Cmd::OrganizeProxies);
        QCOMPARE(ProcessProxy::Current() + Pane(), "");
        QVERIFY(Dialogs().Messages().value(0).startsWith("The proxy list could not be written"));
    }

    void organizerRefusesBadFields()
    {
        const QList<QStringList> cases{{"nodot", "80", "6"}, {"a.test", "0", "6"},  {"a.test", "65536", "6"},
                                       {"a.test", "x", "6"}, {"a.test", "80", "0"}, {"a.test", "80", "61"}};
        CProxyOrganizerDlg organizer(nullptr);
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
