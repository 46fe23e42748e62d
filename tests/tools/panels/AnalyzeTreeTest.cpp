#include "tools/panels/AnalyzeTree.h"

#include "support/BrowserTest.h"

#include <QClipboard>

class AnalyzeTreeTest : public CBrowserTest
{
    Q_OBJECT

    CAnalyzeTree& Tree() const { return *Frame().findChild<CAnalyzeTree*>(); }
    QTreeWidgetItem& Root() const { return *Tree().topLevelItem(0); }

    void Analyze()
    {
        Execute(Cmd::AnalyzePage);
        WAIT_UNTIL(Root().isExpanded());
    }

    QPoint PointOf(QTreeWidgetItem* line) const
    {
        Tree().scrollToItem(line);
        return Tree().visualItemRect(line).center();
    }

    QList<QAction*> MenuOf(QTreeWidgetItem* line) const
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, PointOf(line), {});
        QApplication::sendEvent(Tree().viewport(), &event);
        QMenu* menu = Tree().findChildren<QMenu*>().last();
        menu->close();
        return menu->actions();
    }

private Q_SLOTS:
    void reportsEveryGroup()
    {
        const QByteArray html =
            "<title>T%1</title><a href=/a></a><map><area href=/b></map>"
            "<form action=/go method=post><input name=action></form>"
            "<object classid=clsid:12-34 codebase=/c.cab></object><applet></applet>"
            "<script>document.cookie=\n'k=v'</script><embed NAME=clock><img src=/i.png><img>";
        const QString address =
            Server().Serve("/", {.body = html.leftJustified(2048),
                                 .headers = {"Last-Modified: Wed, 18 Dec 2002 12:00:00 GMT"}});
        Open(address);
        Analyze();

        QStringList lines;
        for (QTreeWidgetItemIterator line(&Tree()); *line; ++line)
            lines.append((*line)->text(0));
        QVERIFY(lines.takeAt(4).startsWith("File Last Modified:  '12/1"));
        QCOMPARE(lines,
                 (QStringList{"HTML Contents of  'T%1'", "File Location is  '" + address + "'",
                              "Security information:  'This document has no security certificate.'",
                              "File Size:  '2 KB'", "Cookies:  'k=v'", "2 link(s) found", address + "a",
                              "1 form(s) found", "post : " + address + "go", "2 object(s) found",
                              "{12-34}, " + address + "c.cab", "1 script(s) found", "document.cookie='k=v'",
                              "1 applet(s) found", "clock", "2 image(s) found", address + "i.png"}));
    }

    void linesOpenAndCopy()
    {
        OpenHtml("<a href='javascript:steal()'></a>" + QByteArray("<a href=/a>a</a> ").repeated(10000));
        Analyze();
        Analyze();
        QCOMPARE(Tree().topLevelItemCount(), 1);
        QTreeWidgetItem* links = Root().child(Root().childCount() - 1);
        QCOMPARE(links->childCount(), 10001);

        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, PointOf(links));
        QVERIFY(links->isExpanded());
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, PointOf(links->child(1)));
        QCOMPARE(Addresses().mid(1), QStringList{Server().Url("/a")});

        // The keys reach as far: Enter opens what a click opens, and folds a group.
        Tree().setFocus();
        QTest::keyClick(&Tree(), Qt::Key_Down);
        QCOMPARE(Tree().currentItem(), links->child(2));
        QTest::keyClick(&Tree(), Qt::Key_Return);
        QCOMPARE(Addresses().mid(1), QStringList({Server().Url("/a"), Server().Url("/a")}));
        Tree().setCurrentItem(links);
        QTest::keyClick(&Tree(), Qt::Key_Enter);
        QVERIFY(!links->isExpanded());

        QCOMPARE(MenuOf(links->child(0)).size(), 1);
        MenuOf(links).first()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), "10001 link(s) found");
        MenuOf(links->child(1)).at(1)->trigger();
        QCOMPARE(Page().GetLocationURL(), Server().Url("/a"));
    }
};

REGISTER_TEST(AnalyzeTreeTest);
#include "AnalyzeTreeTest.moc"
