/*
 * Switches the proxy of the running process and checks which server receives the next request.
 * Servers on this machine play both the proxies and the site, so a request that takes the wrong
 * route shows up in another server's record. Made-up names such as site.test stand in most
 * addresses, where a proxy gets the name as it is. The host and port rules are checked separately,
 * without any load.
 */
#include "platform/engine/ProcessProxy.h"

#include "support/BrowserTest.h"
#include "support/ProxyServer.h"

class ProcessProxyTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    // The engine reads its flags when it starts, so this has to come before the first page. The
    // new rule goes to the front of the list that is already in the flags.
    void initTestCase()
    {
        // A name without a dot that the engine could reach directly, were it to go past the proxy.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")
                    .replace("--host-resolver-rules=\"", "--host-resolver-rules=\"MAP intranet 127.0.0.1,"));
    }

    void onlyAHostWithAPortIsUsable()
    {
        // The parts add up to 63 + 1 + 63 + 1 + 63 + 1 + 61 = 253 characters, the longest host
        // name, with labels of up to 63. One more letter, as in the second list, breaks the total
        // alone, since the last label then has 62.
        const QString longest = QString("a").repeated(63) + '.' + QString("b").repeated(63) + '.' +
                                QString("c").repeated(63) + '.' + QString("d").repeated(61);
        for (const QString& proxy : QStringList{"10.0.0.1:1", "cache.example:65535", "cache:80",
                                                " 10.0.0.1 : 80 ", "my-cache.example.:8080",
                                                "xn--bcher-kva.example:1", longest + ":80", longest + ".:80"})
            QVERIFY2(ProcessProxy::IsUsable(proxy), qPrintable(proxy));
        for (const QString& proxy : QStringList{"",
                                                ":0",
                                                ":80",
                                                "a.b",
                                                "a.b:",
                                                "a.b:0",
                                                "a.b:65536",
                                                "a.b:-1",
                                                "a.b:+80",
                                                "a.b:80:80",
                                                "a b:80",
                                                "300.1.1.1:80",
                                                "1.2.3.4.5:80",
                                                "<p>Error:404",
                                                "-a.example:80",
                                                "a-.example:80",
                                                "a..b:80",
                                                "a_b.example:80",
                                                "caf\u00e9.example:80",
                                                "1.example.123:80",
                                                QString("a").repeated(64) + ":80",
                                                longest + "d:80",
                                                QString("\x01\xFF") + "a.test:1"})
            QVERIFY2(!ProcessProxy::IsUsable(proxy), qPrintable(proxy));
    }

    void firstRequestAfterASwitchTakesTheNewRoute()
    {
        constexpr int Switches = 45;
        CLoopbackServer first;
        CLoopbackServer second;
        CLoopbackServer* const routes[] = {&first, &second, &Server()};
        // Each route answers with its own number, and no-store keeps the answer out of the cache,
        // so that each load has to ask the network.
        for (int route = 0; route < 3; ++route)
            routes[route]->Serve("/",
                                 {.body = QByteArray::number(route), .headers = {"Cache-Control: no-store"}});
        Start();

        for (int turn = 0; turn < Switches; ++turn) {
            const int route = turn % 3;
            // Replaced at once by the next call, before any load. A request that still went to
            // this name would never reach the expected route.
            QVERIFY(ProcessProxy::Set("overtaken.test:1"));
            if (routes[route] == &Server())
                ProcessProxy::SetDirect();
            else
                QVERIFY(ProcessProxy::Set(ProxyNameOf(*routes[route])));

            // Routes change with a period of 3 and the kind of load with 2, so over 6 turns each
            // route meets both a new address and a refresh.
            if (turn % 2 == 0)
                Page().Navigate(Server().Url(QString("/?%1").arg(turn), "site.test"));
            else
                Page().Refresh();
            // Turn 7 goes to route 1, which also had turns 1 and 4, so it must have 7 / 3 + 1 = 3
            // requests by now.
            WAIT_FOR_EQUAL(routes[route]->RequestsFor("/").size(), turn / 3 + 1);
            WaitForLoad(Page());
        }
    }

    void switchMadeOfflineHoldsOnceOnline()
    {
        Open(Server().Url("/before", "site.test"));
        CLoopbackServer proxy;
        // The command is a toggle: this one goes offline, the next one online again, with the
        // switch made in between.
        Execute(Cmd::WorkOffline);
        QVERIFY(ProcessProxy::Set(ProxyNameOf(proxy)));
        Open(Server().Url("/offline", "site.test"));
        Execute(Cmd::WorkOffline);
        Open(Server().Url("/after", "site.test"));
        QCOMPARE(proxy.RequestsFor("/after").size(), 1);
    }

    void deadProxyIsAnErrorAndStopDropsAHeldLoad()
    {
        CLoopbackServer dead;
        dead.Stop();
        Start();
        QVERIFY(ProcessProxy::Set(ProxyNameOf(dead)));
        Page().Navigate(Server().Url("/stopped"));
        // Follows the navigation with no turn of the event loop in between, so the load must be
        // dropped before it reaches any server.
        Page().Stop();
        QVERIFY(!Page().IsNavigating());

        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(Open(Server().Url("/", "site.test"), OpenInFront).State(), PageStateFailed);
        // Covers the stopped load and both failed ones: none fell back to a direct connection.
        QVERIFY(Server().Requests().isEmpty());
    }

    void nameWithoutADotNeverGoesPastTheProxy()
    {
        CLoopbackServer proxy;
        Start();
        QVERIFY(ProcessProxy::Set(ProxyNameOf(proxy)));
        QCOMPARE(Open(Server().Url("/", "intranet"), OpenInFront).State(), PageStateFailed);
        QVERIFY(Server().Requests().isEmpty());

        // The counterpart: without a proxy the same name does reach the server, so the empty
        // record above was the proxy's doing.
        ProcessProxy::SetDirect();
        Server().ServePage("/", "reached");
        QCOMPARE(Open(Server().Url("/", "intranet"), OpenInFront).State(), PageStateNormal);
    }
};

REGISTER_TEST(ProcessProxyTest);
#include "ProcessProxyTest.moc"
