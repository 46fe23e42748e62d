#include "tools/panels/Favorites.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "shell/controls/SideBar.h"
#include "support/BrowserTest.h"
#include "support/StallWatch.h"
#include "support/Trees.h"
#include "tools/panels/AddFavoriteDlg.h"
#include "tools/panels/Bookmarks.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/FavoritesTree.h"
#include "tools/panels/OrganizeFavoritesDlg.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringEncoder>

#include <QRegularExpression>

#include <cstring>
#include <filesystem>
#include <fstream>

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

    // A name in bytes, as another system wrote it.
    static void PutNative(const QByteArray& name, const QString& address)
    {
        const std::filesystem::path path = (QFile::encodeName(Path("")) + name).toStdString();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "[InternetShortcut]\r\nURL=" << address.toStdString() << "\r\n";
    }

    static bool ExistsNative(const QByteArray& name)
    {
        return std::filesystem::exists((QFile::encodeName(Path("")) + name).toStdString());
    }

    CFavoritesTree& Tree() const { return Frame().SideBar().Favorites().Tree(); }
    // As the menu shows them once the favourites have been read.
    QStringList MenuEntries() const
    {
        std::ignore =
            WaitUntil([] { return !theApp->IsReadingFavorites() && theApp->Favorites().IsLoaded(); });
        return MenuTexts(MenuListId::Favorites).mid(5);
    }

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

    // Chooses an entry of the Favorites menu, below the folders whose texts come before it.
    void Choose(const QStringList& texts)
    {
        CCommandMenu top(Frame().Router(), MenuLayout{MenuListId::Favorites}, nullptr);
        top.Rebuild();
        QMenu* menu = &top;
        for (const QString& text : texts) {
            const QList<QAction*> actions = menu->actions();
            const auto found = std::ranges::find(actions, text, &QAction::text);
            QVERIFY2(found != actions.end(), qPrintable(text));
            if (auto* folder = qobject_cast<CCommandMenu*>((*found)->menu())) {
                folder->Rebuild();
                menu = folder;
            } else {
                QVERIFY((*found)->isEnabled());
                (*found)->trigger();
                QCoreApplication::sendPostedEvents();
            }
        }
    }

    void OpenAll(const QString& folder) { Choose({folder, "Open All in This Folder"}); }

    // The import runs on a worker, and ends with a message.
    void Import(const QString& file)
    {
        const qsizetype before = Dialogs().Messages().size();
        Dialogs().ChooseFile(file);
        Execute(Cmd::ImportFavorites);
        WAIT_UNTIL(Dialogs().Messages().size() > before);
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

    // They listed every process's files, and took seconds to read at each start and each change.
    void linksIntoTheSystemAndTooDeepATreeAreLeftOut()
    {
        Put("kept.url");
        for (const char* system : {"/proc", "/usr", "/sys", "/dev"})
            QVERIFY(QFile::link(system, Path(QString(system).sliced(1))));
        QVERIFY(QFile::link("/proc/self/cwd", Path("here")));
        Put(QString("d/").repeated(40) + "deep.url");
        const CStallWatch watch;
        StartWithTree();
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));

        QCOMPARE(MenuEntries(), QStringList({"d", "kept"}));
        QCOMPARE(TextsOf(Tree()), QStringList({"d", "kept"}));
        WAIT_UNTIL(Dialogs().Messages().contains(CFavorites::CutText()));
        QTreeWidgetItem* folder = RowOf(Tree(), "d");
        int levels = 1;
        for (; folder->childCount() > 0; ++levels)
            folder = folder->child(0);
        QCOMPARE(levels, 32);

        // Said once in a run.
        Put("more.url");
        theApp->SetFavoritesChanged(FavoritesChange::Elsewhere);
        WAIT_UNTIL(RowOf(Tree(), "more"));
        QCOMPARE(Dialogs().Messages().count(CFavorites::CutText()), 1);
    }

    void namesThatTurnOrSpreadTextShowAsOneLine()
    {
        Put("\u05e9\u05dc\u05d5\u05dd \u202eevil.exe\u202c\tend.url");
        Put("f\u2067o\u2069lder/a.url");
        StartWithTree();
        QCOMPARE(TextsOf(Tree()), QStringList({"folder", "\u05e9\u05dc\u05d5\u05dd evil.exe end"}));
        QCOMPARE(MenuEntries(), TextsOf(Tree()));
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

    void everyFavouriteOpensHoweverManyOrOdd()
    {
        const QString page = Server().ServePage("/page", "");
        for (int i = 0; i < 5000; ++i)
            Put(QString("many/%1.url").arg(i, 4, 10, QChar('0')), page + "?" + QString::number(i));
        Put("last.url", page + "?last");
        // Looks like the open-all entry of a folder, but is one link.
        Put("trap.url", OpenAllPrefix + Path("many") + '/');
        // Mostly empty space, which reads as zero bytes, and no address.
        QVERIFY(QFile::resize(PutFile(Path("huge.url"), ""), qint64{150} << 20));
        Start();
        const qint64 residentBefore = ResidentBytes();

        QCOMPARE(MenuEntries(), QStringList({"many", "huge", "last", "trap"}));
        Choose({"last"});
        Choose({"many", "4999"});
        Choose({"many", "0000"});
        QStringList opened = Addresses();
        opened.sort();
        QCOMPARE(opened, QStringList({page + "?0", page + "?4999", page + "?last"}));
        Choose({"huge"});
        Choose({"trap"});
        QCOMPARE(View().PageCount(), 5);
        QVERIFY(Dialogs().IsDone());

        Choose({"Open All in This Folder"});
        QCOMPARE(View().PageCount(), 8);
        QCOMPARE_LT(PeakResidentBytes() - residentBefore, 100 * 1024 * 1024);
    }

    void renamingStaysInTheFolderAndReplacesNothing()
    {
        Put("a.url", "a");
        Put("b.url", "b");
        Put("f/c.url", "c");
        StartWithTree();
        const QStringList before = Listing();
        // Each refusal is told, and the next rename waits until its message has gone.
        const auto refused = [this](const QString& text, const QString& name) {
            const qsizetype told = Dialogs().Messages().size();
            Rename(text, name);
            WAIT_UNTIL(Dialogs().Messages().size() == told + 1 && Dialogs().IsDone() &&
                       QGuiApplication::focusWindow() == Frame().windowHandle());
            QVERIFY(Dialogs().Messages().last().contains("cannot be renamed"));
        };
        for (const char* name : {"b", "../a", "f/a", " "})
            refused("a", name);
        refused("f", "..");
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

    // Each failure is told with its reason, in the user's language.
    void deletingAndRenamingInAReadOnlyFolderSayWhy()
    {
        QProcess helper;
        const QString mountPoint = QDir::homePath() + "/read-only";
        QDir().mkpath(mountPoint);
        helper.start(
            "unshare",
            {"--user", "--map-root-user", "--mount", "--propagation", "private", "sh", "-c",
             R"(mount -t tmpfs tmpfs "$0" && mkdir "$0/f" && echo "[InternetShortcut]" > "$0/a.url" &&
                                    mount -o remount,ro "$0" && echo mounted && read _)",
             mountPoint});
        if (!helper.waitForReadyRead(PatienceMs))
            QSKIP("This machine cannot mount a file system.");
        const QString favorites = Folders::ProgramFile("Favorites");
        QDir().mkpath(Folders::Program());
        DeleteDirectoryTree(favorites);
        QVERIFY(QFile::link(QString("/proc/%1/root%2").arg(helper.processId()).arg(mountPoint), favorites));
        StartWithTree();
        const QStringList before = Listing();
        QCOMPARE(before, (QStringList{"a.url", "f"}));

        Rename("a", "b");
        WAIT_UNTIL(Dialogs().Messages().size() == 1 && Dialogs().IsDone());
        Tree().setCurrentItem(RowOf(Tree(), "a"));
        Tree().OnDelete();
        Tree().setCurrentItem(RowOf(Tree(), "f"));
        Tree().OnDelete();
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 3);
        const QString readOnly = std::strerror(EROFS);
        for (const QString& message : Dialogs().Messages())
            QVERIFY2(message.contains(readOnly), qPrintable(message));
        QCOMPARE(TextsOf(Tree()), QStringList({"f", "a"}));
        QCOMPARE(Listing(), before);
        helper.closeWriteChannel();
        helper.waitForFinished();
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

    // The folder box lists the folders that the worker read, and one made in the dialog below its parent.
    void aFolderMadeWhileAddingIsChosen()
    {
        QDir().mkpath(Path("a/b"));
        QDir().mkdir(Path("c"));
        Start();
        QCOMPARE(MenuEntries(), QStringList({"a", "c"}));
        QStringList listed;
        Dialogs().OnNext<CAddFavoriteDlg>([this, &listed](CAddFavoriteDlg& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            for (int i = 0; i < box->count(); ++i)
                listed.append(box->itemText(i));
            box->setCurrentIndex(box->findText("    b"));
            Dialogs().OnNext<QInputDialog>([](QInputDialog& name) {
                name.setTextValue("new");
                name.accept();
            });
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (LabelOf(button->text()) == "New Folder")
                    button->click();
            }
            listed.append(box->currentText());
            dialog.accept();
        });
        View().AddFavorite("http://added.test/", "added");
        WAIT_UNTIL(QFile::exists(Path("a/b/new/added.url")));
        QCOMPARE(listed, QStringList({"Favorites", "a", "    b", "c", "        new"}));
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
        WAIT_UNTIL(QFileInfo::exists(file));
        DeleteDirectoryTree(Path(""));

        // Lists left open at the end, as other browsers leave them, end with the file.
        const QByteArray whole = ReadFile(file).value();
        const QString cut = PutFile(file + ".cut.html", whole.first(whole.lastIndexOf("</DL>")));
        for (const QString& imported : {cut, file, file}) {
            Import(imported);
            QCOMPARE(Listing(), before);
        }

        const qsizetype told = Dialogs().Messages().size();
        Dialogs().ChooseFile(QDir::homePath() + "/missing/out.html");
        Execute(Cmd::ExportFavorites);
        WAIT_UNTIL(Dialogs().Messages().size() == told + 1);
        QVERIFY(Dialogs().Messages().last().contains("cannot be written"));
    }

    void importRefusesWhatNoBookmarksFileHolds_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray header = FormatBookmarks({});
        const qsizetype end = header.lastIndexOf("</DL>");
        const QByteArray link = "<DT><A HREF=\"http://a.test/\">a</A>\n";
        QTest::newRow("huge") << header.first(end) + QByteArray(33 << 20, ' ') + header.sliced(end);
        QTest::newRow("too many entries") << header.first(end) + link.repeated(100'001) + header.sliced(end);
    }

    void importRefusesWhatNoBookmarksFileHolds()
    {
        QFETCH(QByteArray, content);
        const QString file = PutFile(QDir::homePath() + "/huge.html", content);
        content.clear();
        Start();
        const qint64 before = ResidentBytes();
        Import(file);
        QCOMPARE(Dialogs().Messages().size(), 1);
        QVERIFY(Dialogs().Messages()[0].contains("Nothing was imported"));
        QCOMPARE(Listing(), QStringList());
        QCOMPARE_LT(PeakResidentBytes() - before, 100 * 1024 * 1024);
    }

    // Folders nested too deeply for the file system: those that could be made are left empty by the
    // failure, and are taken away again. A link among the favourites leads the import nowhere else.
    void importCountsWhatFailedAndLeavesNothingBehind()
    {
        const QString outside = QDir::homePath() + "/outside";
        QDir().mkpath(outside);
        QDir().mkpath(Path(""));
        QVERIFY(QFile::link(outside, Path("Linked")));
        Bookmarks deep{{"x", "http://deep.test/"}};
        constexpr int Depth = 60;
        for (int level = 0; level < Depth; ++level)
            deep = {{QString(200, QChar('a' + level % 26)), std::nullopt, deep}};
        const Bookmarks bookmarks{deep[0], {"Linked", std::nullopt, {{"y", "http://linked.test/"}}}};
        const QString file = PutFile(QDir::homePath() + "/deep.html", FormatBookmarks(bookmarks));
        Start();
        Import(file);

        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(Listing(), (QStringList{"Linked", "Linked[1]", "Linked[1]/y.url http://linked.test/"}));
        QCOMPARE(Dialogs().Messages().size(), 1);
        static const QRegularExpression counts(
            "Favorites added: 1\nEntries that could not be written: (\\d+)$");
        const QRegularExpressionMatch match = counts.match(Dialogs().Messages()[0]);
        QVERIFY2(match.hasMatch(), qPrintable(Dialogs().Messages()[0]));
        // Each folder that could not be made, and the link below them.
        const int failed = match.captured(1).toInt();
        QVERIFY2(failed > 1 && failed <= Depth, qPrintable(Dialogs().Messages()[0]));
        QVERIFY(Depth - (failed - 1) > 0);
    }

    void importsManyOfOneNameUnderFreeNames()
    {
        Put("Home.url", "http://old.test/");
        Put("Home[2].url", "http://old.test/2");
        Bookmarks bookmarks;
        for (int i = 0; i < 3000; ++i)
            bookmarks.push_back({"Home", QString("http://site.test/%1").arg(i)});
        const QString file = PutFile(QDir::homePath() + "/homes.html", FormatBookmarks(bookmarks));
        Start();
        Import(file);

        const QStringList names = QDir(Path("")).entryList(QDir::Files);
        QCOMPARE(names.size(), 3002);
        QVERIFY(names.contains("Home[1].url") && names.contains("Home[3001].url"));
        QCOMPARE(ReadInternetShortcut(Path("Home[2].url")), "http://old.test/2");
        QCOMPARE(ReadInternetShortcut(Path("Home[3].url")), "http://site.test/1");
    }

    // Each entry is a file of its own, which held the window for as long as they took to write.
    void aLargeImportRunsBesideTheWindowAndStops()
    {
        Put("0.url", "http://site.test/0");
        Bookmarks bookmarks;
        for (int i = 0; i < 100'000; ++i)
            bookmarks.push_back({QString::number(i), QString("http://site.test/%1").arg(i)});
        const QString file = PutFile(QDir::homePath() + "/many.html", FormatBookmarks(bookmarks));
        bookmarks.clear();
        Start();
        const CStallWatch watch;
        Dialogs().ChooseFile(file);
        Execute(Cmd::ImportFavorites);
        QProgressDialog* progress = nullptr;
        WAIT_UNTIL((progress = Frame().findChild<QProgressDialog*>()) && progress->value() > 0);
        QCOMPARE(progress->maximum(), 100'000);
        progress->findChild<QPushButton*>()->click();
        WAIT_UNTIL(!Dialogs().Messages().isEmpty());
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));

        const qsizetype added = QDir(Path("")).entryList(QDir::Files).size() - 1;
        QCOMPARE(
            Dialogs().Messages(),
            QStringList(QString("Favorites added: %1\nThe import was stopped before the end.").arg(added)));
        QCOMPARE_LT(added, 99'999);
        WAIT_UNTIL(!Frame().findChild<QProgressDialog*>());
    }

    // Each reference was decoded as a document of its own: seconds for one title.
    void aTitleOfManyReferencesImportsAtOnce()
    {
        const QString file = PutFile(QDir::homePath() + "/refs.html",
                                     "<DL><DT><A HREF=\"http://refs.test/\">" +
                                         QByteArray("&eacute;&#x4E2D;").repeated(100000) + "</A></DL>");
        Start();
        const CStallWatch watch;
        Import(file);
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));
        const QStringList names = QDir(Path("")).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        QVERIFY2(names[0].startsWith(QString("é中").repeated(10)), qPrintable(names[0]));
        QCOMPARE(ReadInternetShortcut(Path(names[0])), "http://refs.test/");
    }

    void namesOfOtherSystemsShowAndAct()
    {
        const QString page = Server().ServePage("/page", "");
        const QByteArray latin = "Caf\xe9.url";
        const QByteArray chineseFolder = "\xd6\xd0\xce\xc4";
        PutNative(latin, page + "?latin");
        PutNative(chineseFolder + "/\xcd\xf8\xd2\xb3.url", page + "?gbk");
        StartWithTree();

        QCOMPARE(MenuEntries(), QStringList({"中文", "Café"}));
        QCOMPARE(TextsOf(Tree()), QStringList({"中文", "Café"}));
        QCOMPARE(TextsOf(Tree(), RowOf(Tree(), "中文")), QStringList("网页"));
        Choose({"Café"});
        Choose({"中文", "网页"});
        Choose({"中文", "Open All in This Folder"});
        ClickRow(Tree(), "Café");
        QStringList opened = Addresses();
        opened.sort();
        QCOMPARE(opened, QStringList({page + "?gbk", page + "?gbk", page + "?latin", page + "?latin"}));

        const QString file = QDir::homePath() + "/out.html";
        Dialogs().ChooseFile(file);
        Execute(Cmd::ExportFavorites);
        WAIT_UNTIL(QFileInfo::exists(file));
        const QString exported = QString::fromUtf8(ReadFile(file).value());
        QVERIFY(exported.contains("Café") && exported.contains("网页") && exported.contains("?gbk"));

        Rename("Café", "Coffee");
        QVERIFY(!ExistsNative(latin));
        QCOMPARE(ReadInternetShortcut(Path("Coffee.url")), page + "?latin");
        ClickRow(Tree(), "中文");
        Press(Qt::Key_Delete);
        QVERIFY(!ExistsNative(chineseFolder));
        QCOMPARE(TextsOf(Tree()), QStringList("Coffee"));
    }
};

REGISTER_TEST(FavoritesTest);
#include "FavoritesTest.moc"
