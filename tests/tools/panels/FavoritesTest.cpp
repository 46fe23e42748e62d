#include "tools/panels/Favorites.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "shell/controls/SideBar.h"
#include "support/BrowserTest.h"
#include "support/Trees.h"
#include "tools/panels/AddFavoriteDlg.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/FavoritesTree.h"
#include "tools/panels/OrganizeFavoritesDlg.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

class FavoritesTest : public CBrowserTest
{
    Q_OBJECT

    static QString Path(const QString& name) { return GetFavoritesFolder() + '/' + name; }

    static void Put(const QString& name, const QString& address = "http://h.invalid/")
    {
        PutFile(Path(name),
                "\xEF\xBB\xBF[DEFAULT]\r\nURL=no\r\n[InternetShortcut]\r\nURL=" + address.toUtf8());
    }

    // Every entry below the Favorites folder, a shortcut with its address.
    static QStringList Listing()
    {
        QStringList lines;
        for (QDirIterator entries(Path(""), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDirIterator::Subdirectories);
             entries.hasNext();) {
            const QString path = entries.next();
            lines.append((path.sliced(Path("").size()) + ' ' + ReadInternetShortcut(path)).trimmed());
        }
        lines.sort();
        return lines;
    }

    CFavoritesTree& Tree() const { return Frame().SideBar().Favorites().Tree(); }
    QStringList MenuEntries() const { return MenuTexts(MenuListId::Favorites).mid(5); }

    void StartWithTree()
    {
        Start();
        WAIT_UNTIL(Tree().topLevelItemCount() > 0);
    }

    void Rename(const QString& text, const QString& newText)
    {
        Tree().setCurrentItem(RowOf(Tree(), text));
        Tree().OnRename();
        Type(newText);
        Press(Qt::Key_Return);
        WAIT_UNTIL(!Tree().findChild<QLineEdit*>());
    }

    void OpenAll(const QString& folder)
    {
        for (const CFavoriteItem& item : theApp->Favorites().Root().Children()) {
            if (item.Name() != folder)
                continue;
            CCommandMenu menu(Frame().Router(), std::bind_front(&CFavoriteItem::BuildMenu, item), nullptr);
            menu.Rebuild();
            QVERIFY(Execute(menu.actions().first()->data().toInt()));
        }
    }

private Q_SLOTS:
    void menuAndTreeShowTheFolderDespiteLinkLoops()
    {
        for (const char* name : {"b&c.URL", "A.url", "z/x.url", "skipped.lnk", "../outside/o.url"})
            Put(name);
        QFile::link(Path(""), Path("z/loop"));
        QFile::link("/", Path("z/everything"));
        QFile::link(Path("../outside"), Path("linked"));
        QFile::link(Path(""), Path("../outside/back"));
        StartWithTree();

        QCOMPARE(MenuEntries(), QStringList({"linked", "z", "A", "b&&c"}));
        QCOMPARE(TextsOf(Tree()), QStringList({"linked", "z", "A", "b&c"}));
        QCOMPARE(TextsOf(Tree(), RowOf(Tree(), "z")), QStringList("x"));
        QCOMPARE(TextsOf(Tree(), RowOf(Tree(), "linked")), QStringList("o"));

        ClickRow(Tree(), "linked");
        Press(Qt::Key_Delete);
        QVERIFY(!QFileInfo(Path("linked")).isSymLink());
        QVERIFY(QFile::exists(Path("../outside/o.url")));
    }

    void opensLinksAndAsksBeforeOpeningMany()
    {
        const QString one = Server().ServePage("/1", "");
        const QString two = Server().ServePage("/2", "");
        Put("few/1.url", one);
        Put("few/2.URL", two);
        for (int i = 0; i < 41; ++i)
            Put(QString("many/%1.url").arg(i));
        StartWithTree();

        Dialogs().AnswerQuestion(QMessageBox::No);
        OpenAll("many");
        QVERIFY(Dialogs().IsDone());
        QCOMPARE(Addresses(), QStringList(BlankAddress));

        OpenAll("few");
        QCOMPARE(Addresses(), QStringList({one, two}));
        ClickRow(Tree(), "few");
        ClickRow(Tree(), "2");
        QCOMPARE(Addresses(), QStringList({one, two, two}));
        QCOMPARE(View().CurrentIndex(), 0);
    }

    void renamingStaysInTheFolderAndReplacesNothing()
    {
        Put("a.url", "a");
        Put("b.url", "b");
        Put("f/c.url", "c");
        StartWithTree();
        const QStringList before = Listing();
        for (const char* name : {"b", "../a", "f/a", " "})
            Rename("a", name);
        Rename("f", "..");
        QCOMPARE(Listing(), before);
        QCOMPARE(TextsOf(Tree()), QStringList({"f", "a", "b"}));
        QVERIFY(MoveFavorite(Path("f"), Path("f")).isEmpty());

        Rename("f", "g");
        Rename("c", "d");
        Tree().setCurrentItem(RowOf(Tree(), "a"));
        Tree().OnRename();
        Press(Qt::Key_Delete);
        Type("e");
        Press(Qt::Key_Escape);
        QCOMPARE(Listing(), QStringList({"a.url a", "b.url b", "g", "g/d.url c"}));
        QCOMPARE(MenuEntries(), QStringList({"g", "a", "b"}));
    }

    void aDropBecomesAShortcutUnderAFreeName()
    {
        Put("Untitled.url", "old");
        QDir().mkdir(Path("empty"));
        StartWithTree();

        ClickRow(Tree(), "empty");
        QCOMPARE(Tree().SelectedPath(), "");

        QMimeData text;
        text.setText("http://t/\r\nIconFile=x");
        Drop(*Tree().viewport(), text, PointOf(Tree(), "Untitled"));
        QMimeData link;
        link.setUrls({QUrl("http://l/")});
        link.setHtml("<a href=x>../a?b</a>");
        Drop(*Tree().viewport(), link, PointOf(Tree(), "empty"));

        QCOMPARE(Listing(), QStringList({"Untitled.url old", "Untitled[1].url http://t/IconFile=x", "empty",
                                         "empty/.._a b.url http://l/"}));
        QVERIFY(RowOf(Tree(), "empty")->isExpanded());
    }

    void addsThroughOneDialogAtATime()
    {
        Start();
        Dialogs().OnNext<CAddFavoriteDlg>([](QDialog& dialog) { dialog.accept(); });
        View().AddFavorite("http://first/", "../<b>x</b>\n");
        View().AddFavorite("http://second/", "second");
        QCOMPARE(Frame().findChildren<CAddFavoriteDlg*>().size(), 1);
        WAIT_FOR_EQUAL(TextsOf(Tree()), QStringList(".._<b>x<_b>"));
        QCOMPARE(Listing(), QStringList(".._<b>x<_b>.url http://first/"));
    }

    void organizerMovesAndChangesAddresses()
    {
        Put("a.url", "old");
        QDir().mkdir(Path("f"));
        StartWithTree();
        Dialogs().OnNext<COrganizeFavoritesDlg>([](QDialog& organizer) {
            const auto press = [&organizer](const QString& label) {
                for (QPushButton* button : organizer.findChildren<QPushButton*>()) {
                    if (LabelOf(button->text()) == label)
                        return button->click();
                }
            };
            ClickRow(*organizer.findChild<CFavoritesTree*>(), "a");
            press("Move to Folder");
            press("Properties");
            organizer.accept();
        });
        Dialogs().OnNext([](QDialog& question) {
            question.findChild<QComboBox*>()->setCurrentText("f");
            question.accept();
        });
        Dialogs().OnNext([](QDialog& properties) {
            properties.findChild<QLineEdit*>()->setText("new");
            properties.accept();
        });
        Execute(Cmd::OrganizeFavorites);
        QCOMPARE(Listing(), QStringList({"f", "f/a.url new"}));
        WAIT_FOR_EQUAL(TextsOf(Tree()), QStringList("f"));
    }

    void exportThenImportGivesTheSameTree()
    {
        Put("中文 & <co>/.NET: \"why\"?__.url", "http://h/?a=\"1\"&b=&amp;");
        Put("中文 & <co>/deeper/x.url");
        Put("x.url");
        Put("x[1].url");
        QDir().mkdir(Path("empty"));
        const QStringList before = Listing();
        const QString file = QDir::homePath() + "/out.html";
        Start();
        QVERIFY(!QFileInfo::exists(Folders::Documents()));
        QString startedIn;
        Dialogs().OnNext<QFileDialog>([&startedIn, &file](QFileDialog& dialog) {
            startedIn = dialog.directory().path();
            dialog.selectFile(file);
            static_cast<QDialog&>(dialog).accept();
        });
        Execute(Cmd::ExportFavorites);
        QCOMPARE(startedIn, QDir::homePath());
        DeleteDirectoryTree(Path(""));

        Dialogs().ChooseFile(PutFile(file + ".cut.html", ReadFile(file).value().chopped(20)));
        Execute(Cmd::ImportFavorites);
        QVERIFY(Dialogs().Messages().last().contains("Nothing was imported"));
        QCOMPARE(Listing(), QStringList());

        for (int round = 0; round < 2; ++round) {
            Dialogs().ChooseFile(file);
            Execute(Cmd::ImportFavorites);
            QCOMPARE(Listing(), before);
        }
    }
};

REGISTER_TEST(FavoritesTest);
#include "FavoritesTest.moc"
