#include "platform/engine/Address.h"
#include "common/Drops.h"
#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "common/TypedUrls.h"
#include "platform/desktop/Files.h"
#include "support/Test.h"

class AddressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetHome(); }

    void resolve_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("bare host") << " site.test/a "
                                   << "http://site.test/a";
        QTest::newRow("host and port") << "localhost:8080"
                                       << "http://localhost:8080";
        QTest::newRow("path") << "/a b/#c.htm"
                              << "file:///a%20b/%23c.htm";
        QTest::newRow("nothing") << ""
                                 << "about:blank";
        QTest::newRow("words") << "two words"
                               << "";
        QTest::newRow("pasted across lines") << "\x01 http://site.test/\r\na\tb\n.htm \u3000"
                                             << "http://site.test/ab.htm";
        QTest::newRow("blanks") << " \t\n\u00a0 "
                                << "about:blank";
    }

    void resolve()
    {
        QFETCH(QString, text);
        QTEST(ResolveAddress(text).toString(QUrl::FullyEncoded), "address");
    }

    void blankTextIsEmpty()
    {
        QCOMPARE(CleanAddressText(" \t\r\n\u2003"), "");
        QCOMPARE(CleanAddressText(" a b "), "a b");
    }

    void passwordsAreLeftOut_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("user and password") << "http://ann:secret@site.test:81/a:b@c?d=e:f@g#h:i@j"
                                           << "http://ann@site.test:81/a:b@c?d=e:f@g#h:i@j";
        QTest::newRow("@ in the password") << "https://ann:se@cret@site.test/"
                                           << "https://ann@site.test/";
        QTest::newRow("empty password") << "ftp://ann:@site.test"
                                        << "ftp://ann@site.test";
        QTest::newRow("typed without scheme") << "site.test:8080/x@y"
                                              << "site.test:8080/x@y";
        QTest::newRow("backslash ends the server") << "http://ann:secret@site.test\\x@y"
                                                   << "http://ann@site.test\\x@y";
        QTest::newRow("user alone") << "http://ann@site.test/"
                                    << "http://ann@site.test/";
        QTest::newRow("port") << "http://site.test:80/a@b"
                              << "http://site.test:80/a@b";
        QTest::newRow("address in a query") << "site.test/?u=http://ann:secret@x.test/"
                                            << "site.test/?u=http://ann:secret@x.test/";
        QTest::newRow("mail") << "mailto:ann:x@site.test"
                              << "mailto:ann:x@site.test";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void passwordsAreLeftOut()
    {
        QFETCH(QString, address);
        QTEST(WithoutPassword(address), "shown");
    }

    void scriptsAreKnownInAnySpelling()
    {
        for (const char* script : {"javascript:x", "JavaScript:x", " \t\njavascript:x", "\x01java\nscript:x"})
            QVERIFY2(IsScriptAddress(script), script);
        QVERIFY(!IsScriptAddress("http://site.test/javascript:x"));
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("address") << "http://a.b/c?d=1"
                                 << "a.b_c_d=1";
        QTest::newRow("runs") << "https://x/_y"
                              << "https_x_y";
        QTest::newRow("blank stays") << "a: b"
                                     << "a_ b";
        QTest::newRow("parent") << ".."
                                << "_";
        QTest::newRow("way out") << "../../x"
                                 << "_.._x";
        QTest::newRow("control") << QString::fromLatin1("a\n\0b", 4) << "a  b";
        QTest::newRow("nothing") << " "
                                 << "Untitled";
        QTest::newRow("long") << QString(300, u'中') << QString(66, u'中');
    }

    void fileName()
    {
        QFETCH(QString, title);
        QTEST(MakeFileNameFromTitle(title), "name");
    }

    void shortcutsAreReadFromTheirSection()
    {
        const QString path =
            PutFile(QDir::homePath() + "/a.URL", "\xef\xbb\xbf[DEFAULT]\r\nURL=wrong\r\n"
                                                 "[InternetShortcut]\r\nurl=http://h/?a=b\r\n");
        QCOMPARE(ResolveShortcut(path), "http://h/?a=b");
        QCOMPARE(ResolveShortcut("http://h/a.url"), "http://h/a.url");
        const QString script =
            PutFile(QDir::homePath() + "/b.url", "[InternetShortcut]\nURL= JavaScript:alert(1)\n");
        QCOMPARE(ResolveShortcut(script), std::nullopt);
        QCOMPARE(ResolveShortcut("javascript:alert(1)"), std::nullopt);

        QVERIFY(WriteInternetShortcut("http://h/\r\nIconFile=x", path));
        QCOMPARE(ReadInternetShortcut(path), "http://h/IconFile=x");
        QCOMPARE(ReadFile(path), "\xef\xbb\xbf[DEFAULT]\r\nURL=wrong\r\n"
                                 "[InternetShortcut]\r\nURL=http://h/IconFile=x\r\n");
    }

    // What other programs keep in a shortcut survives a change of its address.
    void shortcutsKeepTheirOtherLines_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("changed");
        QTest::newRow("no address") << QByteArray("[InternetShortcut]\nIconIndex=1\n[X]\nURL=x")
                                    << QByteArray("[InternetShortcut]\nURL=new\nIconIndex=1\n[X]\nURL=x");
        QTest::newRow("no section") << QByteArray("[X]\r\nA=1\r\n")
                                    << QByteArray("[InternetShortcut]\r\nURL=new\r\n[X]\r\nA=1\r\n");
        QTest::newRow("wide") << QByteArray("\xff\xfe[\0X\0]\0")
                              << QByteArray("[InternetShortcut]\r\nURL=new\r\n");
        QTest::newRow("huge") << "[InternetShortcut]\r\nURL=old\r\n" + QByteArray(100 << 20, 'x')
                              << QByteArray("[InternetShortcut]\r\nURL=new\r\n");
    }

    void shortcutsKeepTheirOtherLines()
    {
        QFETCH(QByteArray, old);
        const QString path = PutFile(QDir::homePath() + "/b.url", old);
        QVERIFY(WriteInternetShortcut("new", path));
        QTEST(ReadFile(path).value(), "changed");
    }

    void typedAddressesAreStoredWholeAndWithoutGaps()
    {
        QStringList typed{QString(1000, 'x'), ""};
        for (int i = 0; i < 30; ++i)
            typed.append(QString::number(i));
        TypedUrls::Save(typed);
        QCOMPARE(TypedUrls::Load(), typed.first(1) + typed.mid(2, 22));

        TypedUrls::Save({"only"});
        QCOMPARE(TypedUrls::Load(), QStringList("only"));
    }
};

REGISTER_TEST(AddressTest);
#include "AddressTest.moc"
