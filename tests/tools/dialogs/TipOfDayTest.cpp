#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/TipOfDayDlg.h"

#include <QCheckBox>

class TipOfDayTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    void tipsGoOnFromRunToRunUntilTheFileChanges()
    {
        const QString path = PutFile(Folders::ProgramFile("tips.txt"), "; no\r\none\r\n\r\n no\r\ntwo");
        QCOMPARE(CTipFile().ReadNextTip(), "one");
        QCOMPARE(CTipFile().ReadNextTip(), "two");
        QCOMPARE(CTipFile().ReadNextTip(), "one");

        const QDateTime written = QFileInfo(path).metadataChangeTime();
        WAIT_UNTIL(QFileInfo(PutFile(path, "the new first tip\nsecond\n")).metadataChangeTime() != written);
        QCOMPARE(CTipFile().ReadNextTip(), "the new first tip");
        PutFile(path, ";\n;\n");
        QCOMPARE(CTipFile().ReadNextTip(), "");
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
        Dialogs().OnNext<CTipOfDayDlg>(untickAndPress(Qt::Key_Escape));
        Start();
        WAIT_UNTIL(Dialogs().IsDone());
        QVERIFY(!Profile::Read(Settings::NoTipAtStartup));

        Dialogs().OnNext<CTipOfDayDlg>(untickAndPress(Qt::Key_Return));
        Execute(Cmd::ShowTip);
        WAIT_UNTIL(Profile::Read(Settings::NoTipAtStartup));
    }
};

REGISTER_TEST(TipOfDayTest);
#include "TipOfDayTest.moc"
