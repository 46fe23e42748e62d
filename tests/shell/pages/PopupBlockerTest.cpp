/*
 * Checks which windows a page may open by itself and which need a real click, and how the new page
 * behaves afterwards. The table in click_data() feeds click(), which serves a snippet, clicks the
 * element with the id x and compares the number of pages and the new tab's caption. A refusal
 * leaves nothing to wait for, so WaitForPageMessages() first makes sure that any request has
 * arrived. The other tests cover script-made events, the link to the opener, written content and
 * the keyboard.
 */
#include "support/BrowserTest.h"

#include <QUuid>

class PopupBlockerTest : public CBrowserTest
{
    Q_OBJECT

    // The engine keeps the order of a page's messages, so a title set now follows any request for a window.
    void WaitForPageMessages()
    {
        // A fresh mark for each call, so that a title left by an earlier one cannot end the wait.
        // The page's own title is lost.
        const QString mark = QUuid::createUuid().toString();
        Evaluate("document.title = '" + mark + "'");
        WAIT_FOR_EQUAL(Page().Title(), mark);
    }

private Q_SLOTS:
    void click_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("caption"); // empty when refused
        QTest::newRow("link") << "<a id=x target=_blank href=/popup>A long link text</a>"
                              << "A long link text";
        // The click lands on the bold word, but the caption is the text of the whole link.
        QTest::newRow("word in a link") << "<a target=_blank href=/popup>a <b id=x>big</b></a>"
                                        << "a big...";
        QTest::newRow("picture in a link") << "<a target=_blank href=/popup><img id=x width=20 height=20></a>"
                                           << "Loading...";
        QTest::newRow("button") << "<button onclick=window.open('/popup')><b id=x>Help</b></button>"
                                << "Help...";
        // One click is good for one window: click() expects two pages in all, not three.
        QTest::newRow("two windows")
            << "<button id=x onclick=window.open('/popup');window.open('/popup')>Go</button>"
            << "Loading...";
        QTest::newRow("anything else")
            << "<div onclick=window.open('/popup')><img id=x width=20 height=20></div>"
            << "";
        // The mouse press puts the focus on a real link while the click itself lands on plain
        // text. Judging by the focused element alone would let the window through.
        QTest::newRow("focus moved to a decoy") << "<a id=ad href=#>Ad</a><p id=x onmousedown='ad.focus(); "
                                                   "return false' onclick=window.open('/popup')>Text"
                                                << "";
        // Lies far off to the left, so it can take the focus but never be under the mouse.
        const QString decoy =
            "<a id=ad href=# style='position:absolute;left:-9999px'>Click here to win a prize</a>";
        const QString moveFocus = " onmousedown='ad.focus(); return false' onclick=window.open('/popup')";
        // "Click here" is part of the decoy's text, so finding the one text in the other must not
        // be enough.
        QTest::newRow("focus moved to a decoy whose text holds the element's")
            << decoy + "<div id=x" + moveFocus + ">Click here</div>"
            << "";
        // The clicked element has no text, and an empty text is contained in any other.
        QTest::newRow("empty element that moves the focus")
            << decoy + "<div id=x style='width:50px;height:50px'" + moveFocus + "></div>"
            << "";
        QTest::newRow("overlay that moves the focus")
            << decoy + "<div id=x style='position:fixed;inset:0'" + moveFocus + "></div>"
            << "";
    }

    void click()
    {
        QFETCH(QString, html);
        QFETCH(QString, caption);
        // The popup's load never finishes, so no title of its own replaces the caption under test.
        Server().Stall("/popup");
        OpenHtml(html.toUtf8() + "<script>addEventListener('click', () => window.clicked = true)</script>");
        Click("#x");
        // The listener is on the window, so it runs after the element's own handler has bubbled
        // up. Once the flag is set, the page has already asked for its window.
        WAIT_UNTIL(Evaluate("window.clicked").toBool());
        WaitForPageMessages();

        // For a refusal the count is 1 from the start and proves nothing without the two waits
        // above.
        WAIT_FOR_EQUAL(View().PageCount(), caption.isEmpty() ? 1 : 2);
        QCOMPARE(View().CurrentIndex(), 0);
        if (!caption.isEmpty()) {
            QCOMPARE(Frame().TabStrip().ItemText(1), caption);
            QCOMPARE(Page(1).GetLocationURL(), Server().Url("/popup"));
        }
    }

    void pagesCannotOpenWindowsOrForgeClicks()
    {
        OpenHtml(R"(<button onclick=window.open('/popup')>Button</button><script>
            open('/popup');
            setTimeout(() => {
                const button = document.querySelector('button');
                button.focus();
                button.dispatchEvent(new MouseEvent('mouseup', {bubbles: true}));
                button.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
                console.info('{"kind":"click","isActive":true}');
                button.click();
                window.done = true;
            }, 10);
        </script>)");
        WAIT_UNTIL(Evaluate("window.done").toBool());
        WaitForPageMessages();
        // None of the script's attempts may count as a click: not the dispatched events, not
        // button.click(), and not a console message worded like a report of one.
        QVERIFY(!View().LastClicked());
        QCOMPARE(View().PageCount(), 1);

        // With the blocker off, the same call without a click opens a page. The closing 0 makes
        // the script's result a plain number instead of a window object.
        g_bKillPopup.Set(false);
        Evaluate("open('/popup'); 0");
        WAIT_FOR_EQUAL(View().PageCount(), 2);
    }

    void popupKnowsItsOpenerAndCanCloseItself()
    {
        Server().ServePage("/popup", "<script>opener.document.title = 'Greeted'; close()</script>");
        OpenHtml("<button onclick=window.open('/popup')>Open</button>");
        Click("button");
        // The title comes first, as it shows that the popup has run. A count of 1 alone would also
        // hold before it opened.
        WAIT_FOR_EQUAL(Page().Title(), "Greeted");
        WAIT_FOR_EQUAL(View().PageCount(), 1);
    }

    void writtenPopupIsNotReused()
    {
        // Makes the popup the current page, so that Page() below means the popup and not its
        // opener.
        Profile::Write(Settings::NewWindowActive, true);
        OpenHtml("<button onclick=\"d = window.open().document; d.write('<title>Note</title>'); "
                 "d.close()\">Open</button>");
        Click("button");
        WAIT_UNTIL(Page().Title() == "Note" && !Page().IsNavigating());
        // The popup has content but was never given an address, so blankness cannot be judged by
        // the address alone.
        QVERIFY(!Page().IsBlank());
    }

    void middleClickOpensALinkAndEnterDoesWithScriptsOff()
    {
        OpenHtml("<a id=plain href=/popup>Plain</a> <a id=blank target=_blank href=/popup>Blank</a>");
        Click("#plain", Qt::MiddleButton);
        WAIT_FOR_EQUAL(View().PageCount(), 2);
        Quit();

        // The settings are written between the two runs, so the next start picks them up.
        Profile::Write(Settings::NoScript, true);
        Profile::Write(Settings::StartupMode, StartupBlankPage);
        OpenHtml("<a autofocus target=_blank href=/popup>Blank</a>");
        // The key press is part of the condition and is repeated until a page opens, since the
        // link may not have the focus at the first try. The inner parentheses keep the comma from
        // splitting the macro's argument.
        WAIT_UNTIL((Press(Qt::Key_Return), View().PageCount() > 1));
    }

    void ctrlEnterSubmitsATextArea()
    {
        // A field named "submit" hides the form's own submit() method, so the form has to be sent
        // in a way that does not call it by that name.
        OpenHtml("<form action=/sent method=post><textarea name=submit></textarea></form>");
        Click("textarea");
        Type("hi");
        Press(Qt::CTRL | Qt::Key_Return);
        WAIT_UNTIL(!Server().RequestsFor("/sent").isEmpty());
        QCOMPARE(Server().RequestsFor("/sent").first().body, "submit=hi");
    }
};

REGISTER_TEST(PopupBlockerTest);
#include "PopupBlockerTest.moc"
