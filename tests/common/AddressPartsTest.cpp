#include "common/AddressParts.h"
#include "common/ServiceList.h"
#include "support/Test.h"

class AddressPartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parents_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("parents");
        QTest::newRow("file in folders") << "http://h/a/b/c.htm"
                                         << "http://h/a/b/ http://h/a/ http://h/";
        QTest::newRow("folder") << "ftp://h/a/"
                                << "ftp://h/";
        QTest::newRow("slash in the query") << "https://h/a?x=/y/z"
                                            << "https://h/";
        QTest::newRow("local file") << "file:///a/b"
                                    << "file:///a/ file:///";
        QTest::newRow("root") << "http://h/"
                              << "";
        QTest::newRow("other scheme") << "mailto:a/b@h"
                                      << "";
        QTest::newRow("no scheme") << "h/a/b"
                                   << "";
    }

    void parents()
    {
        QFETCH(QString, address);
        QTEST(ParentsOf(address).join(' '), "parents");
    }

    void aDomainHoldsItsSubdomainsOnly()
    {
        QVERIFY(IsInDomainOf("https://www.A.test:81/x", "http://a.test/"));
        QVERIFY(!IsInDomainOf("http://b.test/?r=a.test", "http://a.test/"));
        QVERIFY(!IsInDomainOf("http://nota.test/", "http://a.test/"));
        QVERIFY(IsInDomainOf("file:///b", "file:///a"));
        QVERIFY(!IsInDomainOf("http://a.test/", "file:///a"));
        QVERIFY(!IsInDomainOf("about:blank", "about:blank"));
    }

    void templatesEncodeWhatGoesIntoAQuery()
    {
        QCOMPARE(WithKeywords("http://s/?q={keywords}", "c++ & c#"), "http://s/?q=c%2B%2B%20%26%20c%23");
        QCOMPARE(WithUrl("http://s/{url}?u={url}#{url}", "http://h/?a&b"),
                 "http://s/http://h/?a&b?u=http%3A%2F%2Fh%2F%3Fa%26b#http://h/?a&b");
    }
};

REGISTER_TEST(AddressPartsTest);
#include "AddressPartsTest.moc"
