/*
 * Opens the options sheet in a running browser, changes it through its own buttons and checks the
 * stored settings and their effect. Dialogs().OnNext is given what to do with the sheet before
 * Cmd::Options opens it. A page of the sheet counts only once it has been shown, so the tests
 * switch to a page before they rely on it. The large logo test also limits the memory and the time
 * that opening may take.
 */
#include "tools/options/OptionsSheet.h"
#include "platform/desktop/Files.h"
#include "platform/engine/WebSettings.h"
#include "support/BrowserTest.h"
#include "support/StallWatch.h"
#include "tools/dialogs/AnimPicture.h"
#include "tools/dialogs/SplashDlg.h"
#include "tools/options/OptionPages.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

class OptionsSheetTest : public CBrowserTest
{
    Q_OBJECT

    // Shows the page that a button is on, and clicks it.
    static void Toggle(COptionsSheet& sheet, const QString& label)
    {
        for (auto* button : sheet.findChildren<QAbstractButton*>()) {
            if (LabelOf(button->text()) == label) {
                // Buttons are expected to sit directly on their page, as the parent is what the
                // tab widget is told to show. Without this step the click would change a page that
                // writes nothing.
                sheet.findChild<QTabWidget*>()->setCurrentWidget(button->parentWidget());
                button->click();
            }
        }
    }

    // Clicks the labels in turn, sets the address ending to ".test" and closes the sheet with OK
    // or Cancel. The handler holds copies of its arguments, so it does not depend on when it is
    // called.
    void RunSheet(const QStringList& labels, bool ok)
    {
        Dialogs().OnNext<COptionsSheet>([=](COptionsSheet& sheet) {
            for (const QString& label : labels)
                Toggle(sheet, label);
            sheet.findChild<COptionAddress*>()->findChildren<QLineEdit*>().at(1)->setText(".test");
            ok ? sheet.accept() : sheet.reject();
        });
        Execute(Cmd::Options);
    }

    bool IsMarked(CommandId id) const { return Frame().Router().StateOf(id).marked; }

private Q_SLOTS:
    // Stored text in any case other than "no" counts as on, while a missing entry counts as off.
    // Closing with OK writes the plain "yes" or "no".
    void appendCompletionIsOnUnlessItSaysNo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("written");
        QTest::newRow("capitals") << "YES" << true << "yes";
        QTest::newRow("other text") << "1" << true << "yes";
        QTest::newRow("no in capitals") << "NO" << false << "no";
        QTest::newRow("missing") << "" << false << "no";
    }

    void appendCompletionIsOnUnlessItSaysNo()
    {
        QFETCH(QString, stored);
        const YesNoSetting& switchSetting = WebSettings::AppendCompletion;
        // The same entry seen as text, so that the test can store odd spellings and read back
        // exactly what was written.
        const StringSetting setting{switchSetting.section, switchSetting.name, "", switchSetting.store};
        // The empty row stands for a missing entry, so nothing is written for it.
        if (!stored.isEmpty())
            Profile::Write(setting, stored);
        Start();
        bool checked = false;
        Dialogs().OnNext<COptionsSheet>([&checked](COptionsSheet& sheet) {
            auto* page = sheet.findChild<COptionAddress*>();
            // Shown so that OK writes this page; otherwise "YES" would stay as it was.
            sheet.findChild<QTabWidget*>()->setCurrentWidget(page);
            for (const auto* box : page->findChildren<QAbstractButton*>()) {
                if (LabelOf(box->text()) == "Complete known addresses while I type")
                    checked = box->isChecked();
            }
            sheet.accept();
        });
        Execute(Cmd::Options);
        QTEST(checked, "checked");
        QTEST(Profile::Read(setting), "written");
    }

    void optionsAgreeWithTheMenusAndTakeEffect()
    {
        // Each option has a menu command for the same setting, whose mark tells whether the sheet
        // took effect.
        const QMap<QString, CommandId> twins{
            {"Open a new page next to the current one", Cmd::NewWindowFollow},
            {"Show a new page in front", Cmd::NewWindowActive},
            {"Suppress script error messages", Cmd::Silent},
            {"Load images", Cmd::LoadImages},
            {"Disable scripts", Cmd::DisableScripts},
            {"Filter pop-up windows", Cmd::KillPopup},
            {"Start with the home page", Cmd::StartupHome},
            {"A typed address opens a new page", Cmd::NewOnAddress},
        };
        // The title tells whether scripts ran: "On" if they did, "Off" if not.
        OpenHtml("<title>Off</title><script>document.title = 'On'</script>");
        QMap<CommandId, bool> before;
        for (const CommandId id : twins)
            before[id] = IsMarked(id);

        const auto stored = ReadFile(Profile::Path(Store::Profile));
        // Cancel comes first, and has to leave the profile file the same byte for byte.
        RunSheet(twins.keys(), false);
        QCOMPARE(ReadFile(Profile::Path(Store::Profile)), stored);

        // Each mark is compared with its own earlier state, so the test does not depend on the
        // defaults.
        RunSheet(twins.keys(), true);
        for (const auto& [label, id] : twins.asKeyValueRange())
            QVERIFY2(IsMarked(id) != before[id], qPrintable(label));
        QVERIFY(Profile::Read(Settings::NoScript));
        // The script had already run, so "Off" can only come back if the page is loaded again with
        // scripts disabled.
        WAIT_UNTIL(Page().Title() == "Off" && !Page().IsNavigating());

        Frame().SetAddressText("site");
        Q_EMIT Frame().AddressBox().EnterPressed(Qt::ControlModifier);
        QCOMPARE(Frame().AddressBox().Items().value(0), "http://www.site.test");
    }

    // Two frames of 4096 by 4096, which held the window for a second when the sheet opened.
    void aLargeLogoIsDecodedAside()
    {
        // Low byte first, as GIF stores its numbers: 4096 is 0x1000 and becomes 00 10.
        const auto word = [](int value) { return QByteArray(1, char(value & 0xFF)) + char(value >> 8); };
        // One pixel of data in each frame, whatever size it claims.
        QByteArray gif = "GIF89a" + word(4096) + word(4096) + QByteArray::fromHex("800000 ff0000 0000ff");
        for (const char* pixel : {"00 0202440100", "00 02024c0100"}) {
            gif += QByteArray::fromHex("21f904 04") + word(5) + QByteArray::fromHex("0000 2c") + word(0) +
                   word(0) + word(4096) + word(4096) + QByteArray::fromHex(pixel);
        }
        Profile::Write(LogoSetting, PutFile(QDir::homePath() + "/large.gif", gif + ';'));
        Start();

        // Kept no larger than the splash shows it: 240 MB more at full size.
        bool shown = false;
        qint64 grown = 0;
        const qint64 before = ResidentBytes();
        Dialogs().OnNext<COptionsSheet>([&](COptionsSheet& sheet) {
            const CAnimPicture* preview = sheet.findChild<COptionLogo*>()->findChild<CAnimPicture*>();
            // Waits inside the handler, while the sheet is open, because the picture arrives only
            // after the sheet has been built.
            shown = WaitUntil([preview] { return preview->IsAnimatedGif(); });
            grown = ResidentBytes() - before;
            sheet.reject();
        });
        // Started before the command so that building the sheet is measured too.
        const CStallWatch watch;
        Execute(Cmd::Options);
        QVERIFY(shown);
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));
        // Two full frames at four bytes a pixel take 128 MB, so keeping both at full size breaks
        // the limit.
        QCOMPARE_LT(grown, qint64{100} * 1024 * 1024);
    }

    void pagesThatWereNotShownWriteNothing()
    {
        Start();
        // OK with no page chosen. Even the changed address ending must not bring the other pages
        // to write their defaults.
        RunSheet({}, true);
        QVERIFY(Profile::ReadSection(Store::Profile, "startup").isEmpty());
        // A missing entry reads as empty and passes; only the path of the built-in logo, written
        // as if it had been chosen, fails.
        QVERIFY(!Profile::ReadSection(Store::Profile, "option").value("logo").endsWith("logo.gif"));
    }
};

REGISTER_TEST(OptionsSheetTest);
#include "OptionsSheetTest.moc"
