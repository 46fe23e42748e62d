/*
 * Checks how tips are taken one by one from tips.txt, and how the tip dialog stores its check box
 * and sizes itself. The place reached is kept in the profile together with the change time of the
 * file, so a new CTipFile goes on where the last one stopped. The tests that read tips therefore
 * write the file first and then read in a fixed order.
 */
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/TipOfDayDlg.h"

#include <QCheckBox>
#include <QStringEncoder>

class TipOfDayTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    void tipsGoOnFromRunToRunUntilTheFileChanges()
    {
        // Empty lines and those that begin with a semicolon or a space are no tips, which leaves
        // "one" and "two"; the third read starts over.
        const QString path = PutFile(Folders::ProgramFile("tips.txt"), "; no\r\none\r\n\r\n no\r\ntwo");
        QCOMPARE(CTipFile().ReadNextTip(), "one");
        QCOMPARE(CTipFile().ReadNextTip(), "two");
        QCOMPARE(CTipFile().ReadNextTip(), "one");

        const QDateTime written = QFileInfo(path).metadataChangeTime();
        // Writes again until the change time differs, since two quick writes can get the same time
        // and the file would then pass for unchanged.
        WAIT_UNTIL(QFileInfo(PutFile(path, "the new first tip\nsecond\n")).metadataChangeTime() != written);
        QCOMPARE(CTipFile().ReadNextTip(), "the new first tip");
        // With nothing but skipped lines the search has to end with an empty tip instead of going
        // round forever.
        PutFile(path, ";\n;\n");
        QCOMPARE(CTipFile().ReadNextTip(), "");
    }

    void aPositionInsideALineGoesOnAtTheNext()
    {
        const QString path = PutFile(Folders::ProgramFile("tips.txt"), "première\nseconde\n");
        // The stored time has to match the file, or the position would be dropped and "première"
        // would come first.
        Profile::Write(StringSetting{"Tip", "TimeStamp"},
                       QFileInfo(path).metadataChangeTime().toUTC().toString(Qt::ISODateWithMs));
        // Position 4 is the "i" of "première". The rest of that line is no tip, so reading goes on
        // at "seconde".
        Profile::Write(IntSetting{"Tip", "FilePos"}, 4);
        QCOMPARE(CTipFile().ReadNextTip(), "seconde");
    }

    // A size of 0 leaves the content as written, any other stretches the file. The long line is
    // cut at 999 characters: 11 of text and 988 zeros.
    void tipsOfAnyEncodingAndSizeAreRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QStringList>("tips");
        const QString chinese = "; 提示\r\n按下 Ctrl+N 打开新的页面。\r\n 跳过\r\n双击标签可以关闭页面。\r\n";
        const QStringList chineseTips{"按下 Ctrl+N 打开新的页面。", "双击标签可以关闭页面。"};
        const auto encoded = [](const char* charset, const QString& text) {
            QStringEncoder encode(charset, QStringEncoder::Flag::WriteBom);
            return QByteArray(encode(text));
        };
        QTest::newRow("utf-16 with a mark") << encoded("utf-16le", chinese) << qint64{0} << chineseTips;
        QTest::newRow("gbk") << QByteArray(QStringEncoder("gbk").encode(chinese)) << qint64{0} << chineseTips;
        // These bytes are not valid UTF-8, so the text comes out right only if another encoding is
        // tried.
        QTest::newRow("latin-1") << QByteArray("Un d\xe9j\xe0-vu ?\nL'\xe9t\xe9 \xe0 Gen\xe8ve.\n")
                                 << qint64{0} << QStringList{"Un déjà-vu ?", "L'été à Genève."};
        // The rest of the file is empty space, which reads as zero bytes.
        QTest::newRow("one line of 200 MB") << QByteArray("A long tip ") << qint64{200} * 1024 * 1024
                                            << QStringList{"A long tip " + QString(988, QChar(0))};
        // The search gives up before it has passed 20 MB, so the tip is empty although "far away"
        // follows.
        QTest::newRow("20 MB of skipped lines") << QByteArray(";\n").repeated(10 * 1024 * 1024) + "far away\n"
                                                << qint64{0} << QStringList{""};
    }

    void tipsOfAnyEncodingAndSizeAreRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QStringList, tips);
        const QString path = PutFile(Folders::ProgramFile("tips.txt"), content);
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
        const qint64 residentBefore = ResidentBytes();

        CTipFile file;
        // Asks for the list twice, so that reading has to wrap after the last tip.
        for (const QString& tip : tips + tips)
            QCOMPARE(file.ReadNextTip(), tip);
        QCOMPARE_LT(PeakResidentBytes() - residentBefore, 50 * 1024 * 1024);
    }

    void onlyTheCloseButtonStoresTheCheckBox()
    {
        Profile::Write(Settings::NoTipAtStartup, false);
        const auto untickAndPress = [](Qt::Key key) {
            return [key](CTipOfDayDlg& dialog) {
                dialog.findChild<QCheckBox*>()->setChecked(false);
                QTest::keyClick(&dialog, key);
            };
        };
        // Escape leaves the setting false although the box was unticked; Return, further down,
        // stores it as true.
        Dialogs().OnNext<CTipOfDayDlg>(untickAndPress(Qt::Key_Escape));
        Start();
        WAIT_UNTIL(Dialogs().IsDone());
        QVERIFY(!Profile::Read(Settings::NoTipAtStartup));

        Dialogs().OnNext<CTipOfDayDlg>(untickAndPress(Qt::Key_Return));
        Execute(Cmd::ShowTip);
        WAIT_UNTIL(Profile::Read(Settings::NoTipAtStartup));
    }

    void aLongWordWrapsInsideTheDialog()
    {
        // Each dialog takes the next tip, so the first shows "Short." and gives the width that the
        // unbroken word may not exceed.
        PutFile(Folders::ProgramFile("tips.txt"), "Short.\n" + QByteArray(990, 'W') + " and more\n");
        int shortWidth = 0;
        for (const bool isLong : {false, true}) {
            CTipOfDayDlg dialog(nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            if (!isLong)
                shortWidth = dialog.width();
            else
                QCOMPARE_LE(dialog.width(), shortWidth);
        }
    }
};

REGISTER_TEST(TipOfDayTest);
#include "TipOfDayTest.moc"
