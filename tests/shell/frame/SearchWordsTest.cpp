/*
 * Checks that search words are marked over a page without any change to the page's own document,
 * and that the next match can be found. Tests set the words in the search box, run the command and
 * wait for the page's text to be worked through. They then compare two views: InScriptWorld reads
 * the marks kept in pageMarks, and Evaluate sees what the page's own scripts see.
 */
#include "support/BrowserTest.h"

#include <QDir>

namespace {

// Where Debian's python3.11-doc puts the documentation.
constexpr auto Documentation = "/usr/share/doc/python3.11/html";

} // namespace

class SearchWordsTest : public CBrowserTest
{
    Q_OBJECT

    void Highlight(const QString& words)
    {
        Frame().SearchBox().setEditText(words);
        Execute(Cmd::HighlightWords);
        WaitForPageText();
    }

    // The texts that the marks cover, each word's in the order of the page.
    QString Marks() const
    {
        WaitForPageText();
        // Each mark takes five numbers in places, of which the first four are used here: index of
        // the first text node, offset in it, index of the last node, offset in it. For "the" in
        // "The other" the two marks begin with 0, 0, 0, 3 and 0, 5, 0, 8. Without a layer the
        // result is an empty string.
        return InScriptWorld(
                   "(() => { const layer = globalThis.pageMarks?.layer; const texts = [];"
                   "  for (let i = 0; layer && i < layer.places.length; i += 5) {"
                   "    const range = new Range(), [first, from, last, to] = layer.places.slice(i, i + 4);"
                   "    range.setStart(layer.pieces.nodes[first], from);"
                   "    range.setEnd(layer.pieces.nodes[last], to);"
                   "    texts.push(range.toString()); }"
                   "  return texts.join('|'); })()")
            .toString();
    }

    int DrawnMarks() const { return InScriptWorld("globalThis.pageMarks?.layer?.marks ?? 0").toInt(); }

    // The page as its own scripts see it, our layer aside.
    QVariant PageState() const
    {
        // The markup alone would not show a split text node, since innerHTML joins the parts. The
        // first node's own text does: "The other" split after its first word would give "The".
        return Evaluate("[document.body.innerHTML, [...document.body.querySelectorAll('*')].length,"
                        " document.body.firstChild?.data ?? null].join('\\n')");
    }

    // Yellow in the window where the page is drawn, pale as the marks are.
    int YellowPixels() const
    {
        // Every second pixel in both directions is enough and reads a quarter of the image. White
        // fails the test for blue, so an ordinary background does not count.
        const QImage image = Page().grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor pixel = image.pixelColor(x, y);
                count += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 180;
            }
        }
        return count;
    }

    QString FindNext() const
    {
        Execute(Cmd::FindNextWord);
        WaitForPageText();
        // The result names the paragraph and the selected text, as in "a:The". The match therefore
        // has to lie within a paragraph that has an id.
        return Evaluate("getSelection().anchorNode.parentElement.closest('p').id + ':' + getSelection()")
            .toString();
    }

private Q_SLOTS:
    void marksWordsAndLeavesThePageAsItWas_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("marks");
        QTest::newRow("inside words, any case") << QByteArray("The other") << "the"
                                                << "The|the";
        // The two blanks yield no empty word. The "b" inside "ab" gets a mark of its own, though
        // the longer word already covers it.
        QTest::newRow("nested") << QByteArray("ab") << "ab  b"
                                << "ab|b";
        // A word may run on from one inline element into the next, but not past the end of a
        // paragraph, so the second "a" and "b" do not match.
        QTest::newRow("across elements") << QByteArray("a<b>b</b><p>a</p>b") << "ab"
                                         << "ab";
        // Words are taken literally: ".*" is no pattern, and neither quotes, backslashes nor a
        // closing script tag may end the script that carries them.
        QTest::newRow("quotes") << QByteArray("a \"x'\\ .* &lt;/script&gt;") << "\"x'\\ .* </script>"
                                << "\"x'\\|.*|</script>";
        QTest::newRow("Chinese") << QByteArray("我们的浏览器") << "浏览"
                                 << "浏览";
        QTest::newRow("no text") << QByteArray(
                                        "y<textarea>x</textarea><style>x{}</style><script>'x'</script>")
                                 << "x"
                                 << "";
        // Text that the user can edit is passed over, so of three places only the plain "Bob" is
        // marked.
        QTest::newRow("editable content") << QByteArray("<div contenteditable>Dear Bob</div><p>Bob<b "
                                                        "contenteditable>Bob</b></p>")
                                          << "Bob"
                                          << "Bob";
    }

    void marksWordsAndLeavesThePageAsItWas()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, words);
        OpenHtml(html);
        const QVariant before = PageState();
        Highlight(words);
        QTEST(Marks(), "marks");
        QCOMPARE_GE(DrawnMarks(), Marks().isEmpty() ? 0 : 1);
        QCOMPARE(PageState(), before);
        // A blank holds no word, so it clears the marks just as an empty box does.
        Highlight(" ");
        QCOMPARE(Marks(), "");
        // The drawn shapes may go a little later than the list of marks, so this waits for them.
        WAIT_FOR_EQUAL(InScriptWorld("pageMarks.host?.root.querySelectorAll('path').length ?? 0").toInt(), 0);
        QCOMPARE(PageState(), before);
    }

    void marksNothingInDesignMode()
    {
        OpenHtml("<p>Dear Bob</p>");
        // Design mode makes the whole document editable, so nothing in it may be marked.
        Evaluate("document.designMode = 'on'");
        Highlight("Bob");
        QCOMPARE(Marks(), "");
        QCOMPARE(Evaluate("document.body.innerHTML").toString(), "<p>Dear Bob</p>");
    }

    // The page keeps a text node and rewrites it; a mark must neither split it nor stay on old text.
    void textThatThePageHoldsStaysWhole()
    {
        OpenHtml("<p id=p>count 0 alpha beta</p><script>var t = p.firstChild, n = 0;"
                 "function tick() { t.data = 'count ' + ++n + ' alpha beta'; }</script>");
        Highlight("alpha");
        QCOMPARE(Marks(), "alpha");
        // Counting to 12 makes the number one digit longer, which moves "alpha" from offset 8 to
        // offset 9. A mark left at the old place would cover " alph".
        for (int i = 0; i < 12; ++i)
            Evaluate("tick()");
        // The page must still have the whole text, a single child node, and the very node that its
        // script has held from the start.
        QCOMPARE(
            Evaluate("p.textContent + ' ' + p.childNodes.length + ' ' + (p.firstChild === t)").toString(),
            "count 12 alpha beta 1 true");
        // The page's change moves the word; it is marked anew where it now stands.
        WAIT_FOR_EQUAL(InScriptWorld("pageMarks.layer.places[1]").toInt(), 9);
        QCOMPARE(Marks(), "alpha");
    }

    void marksManyMatches()
    {
        OpenHtml(QByteArray("word and ").repeated(10000));
        const QVariant before = PageState();
        Highlight("word");
        QCOMPARE(Marks().count("word"), 10000);
        QCOMPARE(DrawnMarks(), 10000);
        QCOMPARE(PageState(), before);
        Highlight("");
        QCOMPARE(DrawnMarks(), 0);
    }

    void thePageGetsItsTurnsWhileALongPageIsMarked()
    {
        OpenHtml(QByteArray("<p>a word and another word.").repeated(20000));
        // The page counts its own timer calls. Marking in one unbroken run would keep the count
        // from rising.
        Evaluate("var ticks = 0; (function tick() { ++ticks; setTimeout(tick, 1); })()");
        const int before = Evaluate("ticks").toInt();
        Highlight("word");
        QCOMPARE(Marks().count("word"), 40000);
        QCOMPARE_GT(Evaluate("ticks").toInt() - before, 2);
    }

    // Each request ends the pass before it, so that a burst of them costs one pass, and a clear is at once.
    void repeatedRequestsAndAClearEndWithinOnePass()
    {
        OpenHtml(QByteArray("<p>a word and another word.").repeated(20000));
        Highlight("word");
        // The counter of finished passes is read as a baseline; a pass that a newer request ends
        // early should not add to it.
        const int finished = InScriptWorld("pageMarks.finished").toInt();
        for (int i = 0; i < 15; ++i) {
            // The command is executed directly because Highlight would wait after each request,
            // and no request would then overtake another.
            Frame().SearchBox().setEditText("another word");
            Execute(Cmd::HighlightWords);
        }
        Highlight("");
        QCOMPARE_LE(InScriptWorld("pageMarks.finished").toInt(), finished + 1);
        WAIT_FOR_EQUAL(InScriptWorld("pageMarks.host?.root.querySelectorAll('path').length ?? 0").toInt(), 0);

        // The last round has i = 14, which is even, so "word" is the request that must win, with
        // two matches in each of 20000 paragraphs.
        for (int i = 0; i < 15; ++i) {
            Frame().SearchBox().setEditText(i % 2 ? "a" : "word");
            Execute(Cmd::HighlightWords);
        }
        QCOMPARE(Marks().count("word"), 40000);
        QCOMPARE_LE(InScriptWorld("pageMarks.finished").toInt(), finished + 3);
    }

    void wordsAreBoundedByTheDropDown()
    {
        OpenHtml("<p>w1 w2</p>");
        QStringList words;
        for (int i = 0; i < 20000; ++i)
            words.append("w" + QString::number(i));
        // Of 20000 words only as many are kept as the drop-down has commands. Both w1 and w2 stand
        // near the front and so remain.
        Highlight(words.join(' '));
        QCOMPARE(MenuTexts(MenuListId::SearchWords).size(), Cmd::SearchWords.Size());
        QCOMPARE(Marks(), "w1|w2");
    }

    void showsAndClearsOnTheDocumentation_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("stdtypes") << "/library/stdtypes.html";
        QTest::newRow("index of all names") << "/genindex-all.html";
    }

    void showsAndClearsOnTheDocumentation()
    {
        QFETCH(QString, page);
        if (!QFileInfo::exists(Documentation + page))
            QSKIP("python3.11-doc is not installed");
        Open(QUrl::fromLocalFile(Documentation + page).toString());
        const QVariant before = PageState();
        // The page may have pale yellow of its own, so the marks are judged by the difference from
        // this count.
        const int yellowBefore = YellowPixels();
        // These are two words, and the single letter "e" alone gives a long page a great many
        // marks.
        Highlight("e str");
        const int marks = DrawnMarks();
        QCOMPARE_GT(marks, 10000);
        WAIT_UNTIL(YellowPixels() > yellowBefore + 1000);
        QCOMPARE(PageState(), before);
        Highlight("");
        // Clearing has to bring back the exact count, with no trace of a mark left in the window.
        WAIT_FOR_EQUAL(YellowPixels(), yellowBefore);
        QCOMPARE(PageState(), before);
    }

    void findsWholeWordsAndWraps()
    {
        // The last paragraph lies 3000 pixels down, so that reaching its match requires scrolling.
        OpenHtml("<p id=a>other The<p id=b>these 我们的浏览器<p id=c style='margin-top:3000px'>(the)");
        // Before any words are set there is nothing to look for, and the command is refused.
        QVERIFY(!Execute(Cmd::FindNextWord));
        Highlight("the 浏览");
        // The search is for the first word and takes whole words only: it skips "other" and
        // "these", accepts "(the)", and starts over after the last match.
        QCOMPARE(FindNext(), "a:The");
        QCOMPARE(FindNext(), "c:the");
        QVERIFY(Evaluate("scrollY").toInt() > 2000);
        QCOMPARE(FindNext(), "a:The");

        // Choosing the second word limits both the marks and the search to it. It is found inside
        // a longer run of Chinese, where no blanks separate words.
        Execute(Cmd::SearchWords.At(1));
        QCOMPARE(Marks(), "浏览");
        QCOMPARE(FindNext(), "b:浏览");
    }
};

REGISTER_TEST(SearchWordsTest);
#include "SearchWordsTest.moc"
