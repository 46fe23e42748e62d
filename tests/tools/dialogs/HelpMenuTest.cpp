/*
 * Runs the help and about commands of a started browser and checks what the user gets to see, with
 * the guide file present and removed.
 */
#include "common/Settings.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/AboutBoxDlg.h"

#include <QLabel>

class HelpMenuTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    void theGuideOpensInAPageOrIsMissed()
    {
        Start();
        Execute(Cmd::Help);
        WAIT_UNTIL(Page().Title() == "Wayfarer Browser User Guide" && !Page().IsNavigating());
        QCOMPARE(View().PageCount(), 1);

        // Without the file the command has to end in a message, and the page count of 1 shows that
        // no empty page was opened for it.
        QVERIFY(QFile::remove(Folders::ProgramFile("Help.html")));
        Execute(Cmd::Help);
        WAIT_UNTIL(Dialogs().Messages().contains("Help File not found!"));
        QCOMPARE(View().PageCount(), 1);
    }

    void theAboutBoxTellsTheBuildAndTheEngine()
    {
        Start();
        // The box shows only the day of the stamp: 2026123001 becomes "2026, 12, 30", without the
        // last two digits.
        Profile::Write(Settings::Build, "2026123001");
        QStringList facts;
        // Registered before the command that opens the box. The texts are copied out because the
        // labels go with it.
        Dialogs().OnNext<CAboutBoxDlg>([&facts](CAboutBoxDlg& box) {
            for (const QLabel* label : box.findChildren<QLabel*>())
                facts.append(label->text());
            box.reject();
        });
        Execute(Cmd::AppAbout);
        QVERIFY(facts.contains("2026, 12, 30"));
        const auto engine =
            std::ranges::find_if(facts, [](const QString& text) { return text.endsWith(" Builds)"); });
        QVERIFY(engine != facts.end());
        QVERIFY2(!engine->startsWith("0.0"), qPrintable(*engine));
    }
};

REGISTER_TEST(HelpMenuTest);
#include "HelpMenuTest.moc"
