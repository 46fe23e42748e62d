/*
 * Checks the file helpers and the settings store against real files in a home folder that is reset
 * before each test. Most tests put files in place, call the helpers and then look at the disk
 * itself, so that a success merely reported is not enough. Full disks, foreign encodings, names
 * that are not UTF-8 and symbolic links are covered. Test functions with a _data partner run once
 * for each row it adds, and the columns are fetched by name.
 */
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Profile.h"
#include "support/Test.h"

#include <QScopeGuard>
#include <QStringEncoder>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

class FilesTest : public QObject
{
    Q_OBJECT

    // While the result lives, files stop growing at this size, as they do on a full disk.
    static auto LimitFileSize(rlim_t bytes)
    {
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // one again, and the guard's restore would fail.
        const rlimit limited{bytes, before.rlim_max};
        // By default this signal ends the process when a write passes the limit; ignored, it lets
        // the write fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
        return qScopeGuard([before] { ::setrlimit(RLIMIT_FSIZE, &before); });
    }

private Q_SLOTS:
    void init() { ResetHome(); }

    void settingsKeepTheirTypesAndIgnoreCase()
    {
        // The length is given because the data holds a zero byte, at which the constructor would
        // otherwise stop.
        const QByteArray binary("a\n\0\xff", 4);
        Profile::Write(IntSetting{"Settings", "Number"}, -7);
        Profile::Write(StringSetting{"Settings", "Text"}, "@a, b; \"中\"\n");
        Profile::Write(BinarySetting{"Settings", "Bytes"}, binary);

        // Under another name the file is parsed anew.
        QVERIFY(QFile::copy(Profile::Path(Store::Profile), Profile::Path(Store::Web)));
        QCOMPARE(Profile::Read(IntSetting{"settings", "NUMBER", 0, Store::Web}), -7);
        QCOMPARE(Profile::Read(StringSetting{"SETTINGS", "text", "", Store::Web}), "@a, b; \"中\"\n");
        QCOMPARE(Profile::Read(BinarySetting{"settings", "bytes", "", Store::Web}), binary);
    }

    void damagedProfileGivesDefaultsAndCanBeWritten()
    {
        constexpr IntSetting number{"option", "number", 4};
        // The explicit length carries the text past its early zero byte; 42 also takes in the
        // literal's own terminating zero. The number is no number and the last value breaks off in
        // the middle, so both reads below must fall back to their defaults.
        PutFile(Profile::Path(Store::Profile),
                QByteArray("\xff\0\x01[[\n[option]\nnumber=x\nbytes=@Variant(\\0", 42));
        QCOMPARE(Profile::Read(number), 4);
        QCOMPARE(Profile::Read(BinarySetting{"option", "bytes"}), QByteArray());
        Profile::Write(number, 5);
        QVERIFY(ReadFile(Profile::Path(Store::Profile))->contains("number=5"));
    }

    void fullDiskCutsNothingShort()
    {
        constexpr StringSetting text{"option", "text"};
        // Twice the limit set below, so none of the three writes can fit.
        const QByteArray tooLong(2000, 'x');
        const QString profile = Profile::Path(Store::Profile);
        const QString notes = PutFile(Folders::Config() + "/notes", "old");
        Profile::Write(text, "old");
        const QByteArray stored = *ReadFile(profile);
        {
            const auto limit = LimitFileSize(1000);
            Profile::Write(text, tooLong);
            QVERIFY(!ReplaceFile(notes, tooLong));
            QVERIFY(!CreateNewFile(notes + ".new", tooLong));
        }
        QCOMPARE(*ReadFile(profile), stored);
        QCOMPARE(*ReadFile(notes), "old");
        // Hidden files are counted too, so a leftover temporary or a partly written notes.new
        // would make this more than two.
        QCOMPARE(QDir(Folders::Config()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // The setting holds meanwhile, and is stored once there is room.
        QCOMPARE(Profile::Read(text), tooLong);
        // The same value is written again on purpose: that it is already held in memory must not
        // make the store skip the file, which still has the old text.
        Profile::Write(text, tooLong);
        QVERIFY(ReadFile(profile)->contains(tooLong));
    }

    void shippedFilesComeBackButReplaceNothing()
    {
        const QString source = QDir::homePath() + "/shipped";
        PutFile(source + "/dir/kept.ini", "ours");
        PutFile(source + "/deleted.ini", "ours");
        PutFile(source + "/optional/picture.gif", "ours");
        // The case differs from the shipped dir/kept.ini, yet it must count as the same file and
        // stay.
        PutFile(Folders::Program() + "/DIR/Kept.ini", "the user's");

        Folders::InstallShippedFiles(source, {"Optional/*"});
        // Both removals succeed only if the first installation delivered the files. The second
        // must then bring back deleted.ini, but not the picture, which the pattern matches despite
        // its capital letter.
        QVERIFY(QFile::remove(Folders::ProgramFile("deleted.ini")));
        QVERIFY(QFile::remove(Folders::ProgramFile("optional/picture.gif")));
        Folders::InstallShippedFiles(source, {"Optional/*"});

        QCOMPARE(*ReadFile(Folders::ProgramFile("dir/kept.ini")), "the user's");
        QCOMPARE(*ReadFile(Folders::ProgramFile("deleted.ini")), "ours");
        QVERIFY(!QFile::exists(Folders::ProgramFile("optional/picture.gif")));

        // A list copied from elsewhere is read only as far as its names could go.
        PutFile(Folders::ProgramFile(".delivered"), QByteArray(200 << 20, 'x'));
        const qint64 before = ResidentBytes();
        Folders::InstallShippedFiles(source, {"Optional/*"});
        // The list just written has 200 MiB; reading it whole would pass the 50 MiB allowed here.
        QCOMPARE_LT(PeakResidentBytes() - before, 50 * 1024 * 1024);
        QCOMPARE(*ReadFile(Folders::ProgramFile("dir/kept.ini")), "the user's");
    }

    void textsOfOtherSystemsAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QString>("text");
        const QString chinese = "百度搜索=http://www.baidu.com/s?wd=\n谷歌中文搜索=http://www.google.cn/\n";
        const QString french = "Moteur de recherche française=http://a.test/\nÉté à Genève=http://b.test/\n";
        // The charset column holds a codec name, and a trailing " mark" asks for a byte order mark
        // in front of the text.
        QTest::newRow("utf-8") << QByteArray("utf-8") << chinese;
        QTest::newRow("utf-8 with a mark") << QByteArray("utf-8 mark") << chinese;
        QTest::newRow("utf-16 little-endian with a mark") << QByteArray("utf-16le mark") << chinese;
        QTest::newRow("utf-16 big-endian with a mark") << QByteArray("utf-16be mark") << chinese;
        QTest::newRow("gbk") << QByteArray("gbk") << chinese;
        // The head is 50,000 times two ASCII bytes, so a guess made from the first 100,000 bytes
        // alone would see nothing to tell GBK by.
        QTest::newRow("gbk after a long ascii head")
            << QByteArray("gbk") << QString(";\n").repeated(50'000) + chinese;
        QTest::newRow("latin-1") << QByteArray("iso-8859-1") << french;
        QTest::newRow("short latin-1") << QByteArray("iso-8859-1") << "Grüße aus München=http://a.test/\n";
        QTest::newRow("russian code page")
            << QByteArray("windows-1251")
            << "Поиск в Яндексе=http://yandex.test/\nПочта и новости=http://mail.test/\n";
        QTest::newRow("shift-jis") << QByteArray("shift_jis")
                                   << "検索エンジンの一覧=http://a.test/\n日本語のページ=http://b.test/\n";
    }

    void textsOfOtherSystemsAreDecoded()
    {
        QFETCH(QByteArray, charset);
        QFETCH(QString, text);
        const bool marked = charset.endsWith(" mark");
        const auto encode = [&](const QString& each) {
            // Cuts the five characters of " mark", so "utf-16le mark" names the codec "utf-16le".
            QStringEncoder encoder(charset.chopped(marked ? 5 : 0).constData(),
                                   marked ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
            return QByteArray(encoder(each));
        };
        QCOMPARE(DecodeText(encode(text)), text);

        QStringList lines = text.split('\n');
        // The text ends in a line end, so the split leaves an empty last item: "a\nb\n" gives "a",
        // "b" and "". It is replaced to match the "last" appended below, which has no line end
        // after it.
        lines.last() = "last";
        QCOMPARE(SplitLines(encode(QString(text).replace("\n", "\r\n") + "last")), lines);
    }

    void namesOfOtherSystemsStillNameTheirFiles_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("readable");
        QTest::newRow("utf-8") << QByteArray("中文.txt") << "中文.txt";
        QTest::newRow("latin-1") << QByteArray("Caf\xe9.txt") << "Café.txt";
        QTest::newRow("gbk") << QByteArray("\xd6\xd0\xce\xc4.txt") << "中文.txt";
        // The first two bytes begin a three-byte UTF-8 character that the hyphen cuts off, so the
        // name is not valid UTF-8 and is shown with one Latin-1 character for each byte.
        QTest::newRow("cut utf-8 and a lone byte") << QByteArray("\xe4\xb8-\xff.txt") << "ä¸-ÿ.txt";
    }

    void namesOfOtherSystemsStillNameTheirFiles()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, readable);
        const QByteArray native = QFile::encodeName(QDir::homePath()) + "/folder/" + name;
        const QString path = PathFromNative(native);
        // The path must turn back into the very same bytes, whatever their encoding, or the file
        // could no longer be reached.
        QCOMPARE(NativePath(path), native);
        QCOMPARE(ReadableName(path), readable);

        QVERIFY(MakeFolder(PathFromNative(QFile::encodeName(QDir::homePath()) + "/folder")));
        QVERIFY(CreateNewFile(path, "first"));
        QVERIFY(!CreateNewFile(path, "second"));
        QVERIFY(ReplaceFile(path, "third"));
        QCOMPARE(ReadFile(path), "third");
        // Asks the system with the raw bytes, which shows that the helpers did not create the file
        // under a re-encoded name.
        QVERIFY(::access(native.constData(), F_OK) == 0);
        const QList<FolderEntry> entries = ListFolder(QDir::homePath() + "/folder").value();
        QVERIFY(!ListFolder(path));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].path, path);
        QVERIFY(entries[0].isFile && IsFile(path) && ModificationTime(path));

        const QString moved = path + ".moved";
        QVERIFY(CreateNewFile(QDir::homePath() + "/folder/taken", ""));
        // A move onto an existing file must fail and leave the source where it was, since the next
        // line moves it again.
        QVERIFY(!MoveEntry(path, QDir::homePath() + "/folder/taken"));
        QVERIFY(MoveEntry(path, moved) && !Exists(path));
        QVERIFY(RemoveFile(moved) && !Exists(moved));
    }

    void deletingNeverFollowsLinks()
    {
        const QString home = QDir::homePath();
        const QString precious = PutFile(home + "/outside/precious", "");
        const QString doomed = PutFile(home + "/tree/sub/.doomed", "");
        QVERIFY(QFile::link(home + "/outside", home + "/tree/link"));
        QVERIFY(QFile::link(home + "/outside", home + "/top"));
        // If an empty path were taken as the current folder, the two calls below would delete the
        // precious file.
        QDir::setCurrent(home + "/outside");

        DeleteFilesInFolder("", "*");
        QVERIFY(!DeleteDirectoryTree(""));
        // The slash at the end makes the system resolve the link, so a plain listing of this path
        // would show the files outside.
        DeleteFilesInFolder(home + "/top/", "*");
        DeleteFilesInFolder(home + "/tree", "*");
        // Files in subfolders go, hidden ones too, while the subfolders themselves stay.
        QVERIFY(!QFile::exists(doomed) && QFile::exists(home + "/tree/sub"));

        // Creating the link again works only because the call above removed it, as QFile::link
        // fails on a name that exists.
        QVERIFY(QFile::link(home + "/outside", home + "/tree/link"));
        QVERIFY(DeleteDirectoryTree(home + "/top/") && DeleteDirectoryTree(home + "/tree"));
        QVERIFY(!QFile::exists(home + "/tree") && QFile::exists(precious));
    }
};

REGISTER_TEST(FilesTest);
#include "FilesTest.moc"
