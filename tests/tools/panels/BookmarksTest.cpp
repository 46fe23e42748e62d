#include "tools/panels/Bookmarks.h"
#include "support/Test.h"

class BookmarksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsWhatOtherBrowsersWrite()
    {
        const auto parsed = ParseBookmarks(
            "\xEF\xBB\xBF<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<!-- <DL> it's generated -->\r\n"
            "<H1>Menu</H1><dl><p>\r\n"
            "<DT><H3 ADD_DATE=\"1\">Caf&eacute; &#x4E2D;&#25991;</H3><DD>A note\r\n<DL><p>\r\n"
            "  <DT><A ICON=\"data:a>b\" HREF=\"http://h/?a=1&copy=2&amp;b\"> It&#39;s &lt;b&gt; </A>\r\n"
            "  <HR><DT><H3>Empty</H3>\r\n"
            "  <DT><a href=http://bare/>&unknown;</a><A NAME=\"no link\">x</A>\r\n"
            "</DL><p></dl>");
        const Bookmarks expected{
            {"Café 中文",
             std::nullopt,
             {{"It's <b>", "http://h/?a=1&copy=2&b"}, {"Empty"}, {"&unknown;", "http://bare/"}}}};
        QVERIFY(parsed == expected);
        QVERIFY(ParseBookmarks(FormatBookmarks(expected)) == expected);
    }

    void obeysADeclaredCharacterSet()
    {
        const auto parsed = ParseBookmarks("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                           "charset=GBK\"><DL><A HREF=\"x\">\xD6\xD0\xCE\xC4</A></DL>");
        QCOMPARE(parsed.value().at(0).name, "中文");
    }

    // Files written by other browsers often end without closing their lists.
    void endsOpenListsWhereTheFileEnds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Bookmarks>("expected");
        const Bookmarks folder{{"a", std::nullopt, {{"x", "http://x/"}}}};
        QTest::newRow("no closing list")
            << QByteArray("<DL><p><DT><H3>a</H3><DL><p><DT><A HREF=\"http://x/\">x</A>") << folder;
        QTest::newRow("the outer one open")
            << QByteArray("<DL><DT><H3>a</H3><DL><DT><A HREF=http://x/>x</A></DL>") << folder;
        QTest::newRow("cut in a tag")
            << QByteArray("<DL><DT><H3>a</H3><DL><DT><A HREF=http://x/>x</A><DT><A HREF=\"http://") << folder;
        QTest::newRow("open comment") << QByteArray("<DL><!-- </DL>") << Bookmarks{};
    }

    void endsOpenListsWhereTheFileEnds()
    {
        QFETCH(QByteArray, content);
        QFETCH(Bookmarks, expected);
        QVERIFY(ParseBookmarks(content) == expected);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a page") << QByteArray("<html><a href=x>y</a></dl></html>");
        QTest::newRow("too deep") << QByteArray("<DL><H3>a</H3>").repeated(50000) +
                                         QByteArray("</DL>").repeated(50000);
    }

    void refuses()
    {
        QFETCH(QByteArray, content);
        QVERIFY(!ParseBookmarks(content));
    }
};

REGISTER_TEST(BookmarksTest);
#include "BookmarksTest.moc"
