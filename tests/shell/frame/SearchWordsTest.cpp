#include "support/BrowserTest.h"

class SearchWordsTest : public CBrowserTest
{
    Q_OBJECT

    void Highlight(const QString& words)
    {
        Frame().SearchBox().setEditText(words);
        Execute(Cmd::HighlightWords);
        WaitForPageText();
    }

    QString Marks() const
    {
        WaitForPageText();
        return Evaluate("[...document.querySelectorAll('font#WayfarerFindInPage')]"
                        ".map(mark => mark.textContent).join('|')")
            .toString();
    }

    QString FindNext() const
    {
        Execute(Cmd::FindNextWord);
        WaitForPageText();
        return Evaluate("getSelection().anchorNode.parentElement.closest('p').id + ':' + getSelection()")
            .toString();
    }

private Q_SLOTS:
    void marksWordsAsText_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("marks");
        QTest::newRow("inside words, any case") << QByteArray("The other") << "the"
                                                << "The|the";
        QTest::newRow("nested") << QByteArray("ab") << "ab  b"
                                << "ab|b";
        QTest::newRow("across elements") << QByteArray("a<b>b</b><p>a</p>b") << "ab"
                                         << "a|b";
        QTest::newRow("quotes") << QByteArray("a \"x'\\ .* &lt;/script&gt;") << "\"x'\\ .* </script>"
                                << "\"x'\\|.*|</script>";
        QTest::newRow("Chinese") << QByteArray("我们的浏览器") << "浏览"
                                 << "浏览";
        QTest::newRow("no text") << QByteArray(
                                        "y<textarea>x</textarea><style>x{}</style><script>'x'</script>")
                                 << "x"
                                 << "";
    }

    void marksWordsAsText()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, words);
        OpenHtml(html);
        const auto state = [this] {
            return Evaluate("document.body.innerHTML + document.body.firstChild.data");
        };
        const QVariant before = state();
        Highlight(words);
        QTEST(Marks(), "marks");
        Highlight(" ");
        QCOMPARE(state(), before);
    }

    void marksManyMatches()
    {
        OpenHtml(QByteArray("word and ").repeated(10000));
        const QVariant nodes = Evaluate("document.body.childNodes.length");
        Highlight("word");
        QCOMPARE(Marks().count("word"), 10000);
        Highlight("");
        QCOMPARE(Evaluate("document.body.childNodes.length"), nodes);
    }

    void thePageGetsItsTurnsWhileALongPageIsMarked()
    {
        constexpr int Words = 40000;
        OpenHtml(QByteArray("<p>a word and another word.").repeated(Words / 2));
        const auto marksSeenByThePage = [this] {
            return Evaluate("[...seen].filter(count => count > 0 && count < " + QString::number(Words) +
                            ").length")
                .toInt();
        };
        Evaluate("var seen = new Set();"
                 "(function tick() { seen.add(document.getElementsByTagName('font').length);"
                 "                   setTimeout(tick, 1); })()");
        Highlight("word");
        QCOMPARE(Marks().count("word"), Words);
        QVERIFY(marksSeenByThePage() > 1);

        Evaluate("seen.clear()");
        Highlight("");
        QCOMPARE(Marks(), "");
        QVERIFY(marksSeenByThePage() > 1);
    }

    void findsWholeWordsAndWraps()
    {
        OpenHtml("<p id=a>other The<p id=b>these 我们的浏览器<p id=c style='margin-top:3000px'>(the)");
        QVERIFY(!Execute(Cmd::FindNextWord));
        Highlight("the 浏览");
        QCOMPARE(FindNext(), "a:The");
        QCOMPARE(FindNext(), "c:the");
        QVERIFY(Evaluate("scrollY").toInt() > 2000);
        QCOMPARE(FindNext(), "a:The");

        Execute(Cmd::SearchWords.At(1));
        QCOMPARE(Marks(), "浏览");
        QCOMPARE(FindNext(), "b:浏览");
    }
};

REGISTER_TEST(SearchWordsTest);
#include "SearchWordsTest.moc"
