/*
 * Drives the speaking assistant through the browser's commands and checks what it says, shows and
 * refuses. A script placed first on PATH stands in front of the real synthesiser and leaves its
 * input and sound in the home folder, where the tests read them. Character files are put together
 * here as text, then chosen through the profile setting before the command that shows the
 * character. The character's window is looked up afresh at each use, because the same command that
 * shows it also removes it.
 */
#include "platform/agent/AgentCharacter.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/CommandMenu.h"
#include "support/BrowserTest.h"
#include "support/StallWatch.h"
#include "tools/agent/AgentClient.h"
#include "tools/agent/Voices.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

namespace {

// A character with the frames of `idle`, whose picture holds `elements` besides its "body".
QByteArray CharacterFile(const QByteArray& idle, const QByteArray& elements = {}, int side = 64)
{
    // The circle's centre is the bottom right corner and its radius is the side, so a quarter of a
    // disc fills most of the picture. Every file made here also has one Speaking frame, which
    // counts towards the totals below.
    const QByteArray size = QByteArray::number(side);
    return "WAYFARER CHARACTER 1\nanimation Idle\n" + idle + "\nanimation Speaking\n  100 body\n" +
           "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + size + ' ' + size + "'>" +
           "<g id='body'><circle cx='" + size + "' cy='" + size + "' r='" + size + "' fill='teal'/></g>" +
           elements + "</svg>\n";
}

QByteArray Circles(const QByteArray& id, int count)
{
    // The centres move right by one unit and begin again at 0 after 499, so circle 500 lies
    // exactly on circle 0.
    QByteArray group = "<g id='" + id + "'>";
    for (int i = 0; i < count; ++i)
        group += "<circle cx='" + QByteArray::number(i % 500) + "' cy='20' r='9' fill='gold'/>";
    return group + "</g>";
}

} // namespace

class AgentTest : public CBrowserTest
{
    Q_OBJECT

    const QByteArray m_path = qgetenv("PATH");
    // Looked up when the test object is made, before any test changes PATH. The script calls this
    // full path; a search by name would find the script itself again.
    const QByteArray m_synthesiser = QStandardPaths::findExecutable("espeak-ng").toUtf8();

    static QString Home(const QString& name) { return QDir::homePath() + '/' + name; }
    // A file that does not exist yet counts as no lines, so a test can poll this before the first
    // sentence has been spoken.
    static QStringList Spoken() { return ReadLines(Home("spoken")).value_or(QStringList()); }

    // Puts a script in front of the real synthesiser. By default it keeps the text, and the sound in a file.
    void Intercept(const QByteArray& script = "tee -a ~/spoken | $real -w ~/speech.wav \"$@\"")
    {
        const QString path =
            PutFile(Home("bin/espeak-ng"), "#!/bin/sh\nreal=" + m_synthesiser + '\n' + script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        // Built from the PATH saved at the start, so repeated calls do not make it longer.
        qputenv("PATH", Home("bin:").toUtf8() + m_path);
    }

    static CAgentCharacter* Character()
    {
        // Gives null while no character is open, which the tests use as the sign that it is gone.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* character = qobject_cast<CAgentCharacter*>(window))
                return character;
        }
        return nullptr;
    }

private Q_SLOTS:
    void greeting_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("start");
        QTest::newRow("Friday morning") << "2026-12-25T11:59"
                                        << "Good morning, ada";
        QTest::newRow("noon") << "2026-12-25T12:59"
                              << "Good nooning, ada";
        // The last two rows stand on both sides of a change: 18:59 is still afternoon and 19:00 is
        // already evening. Both days are at the weekend, so both greetings get the extra wish.
        QTest::newRow("Saturday") << "2026-12-26T18:59"
                                  << "Good afternoon, ada, happy weekend";
        QTest::newRow("Sunday") << "2026-12-27T19:00"
                                << "Good evening, ada, happy weekend";
    }

    void greeting()
    {
        QFETCH(QString, time);
        QFETCH(QString, start);
        QCOMPARE(Greeting(QDateTime::fromString(time, Qt::ISODate), "ada"),
                 start + ", wish you have a good time!");
    }

    void everyVoiceIsHeardAndSoundsDifferent()
    {
        Intercept();
        QSet<QByteArray> recordings;
        for (const SpeechVoice& each : Voices::All()) {
            CVoice voice;
            // Must exist before Speak(), or an early signal would be missed and the wait would run
            // out.
            const QSignalSpy finished(&voice, &CVoice::Finished);
            QVERIFY2(voice.SetVoice(Voices::SynthesiserVoiceOf(Voices::ModeIdOf(each.id))), each.name);
            voice.Speak("Hello, 1 2 3");
            WAIT_UNTIL(!finished.isEmpty());

            const QByteArray sound = ReadFile(Home("speech.wav")).value_or(QByteArray());
            // Silence in the recording is mostly zero bytes, so only the other bytes count. A long
            // but silent file fails here.
            QVERIFY2(sound.size() - sound.count('\0') > 10000, each.name);
            recordings.insert(sound);
        }
        // The set holds equal recordings once, so two voices that sound the same would leave it
        // too small.
        QCOMPARE(recordings.size(), 30);
    }

    void readsTheSelectionOrThePageSentenceBySentence()
    {
        Intercept();
        // The synthesiser reads text within double square brackets as phoneme codes. The expected
        // sentence therefore has a space after each opening bracket, so that the page's text is
        // spoken as text.
        OpenHtml("<p>One. <b>Two [[x]].</b>");
        // Nothing is being spoken yet, so the command must report that it did not run.
        QVERIFY(!Execute(Cmd::StopSpeech));
        Execute(Cmd::ReadAloud);
        WAIT_FOR_EQUAL(Spoken(), QStringList({"One.", "Two [ [ x]]."}));
        QVERIFY(Character()->isVisible() && Character()->findChild<CBalloon*>()->isVisible());

        // Selects the characters from 0 up to 2 of "One. ", which leaves "On" to be read in place
        // of the page.
        Evaluate("getSelection().setBaseAndExtent(p = document.querySelector('p').firstChild, 0, p, 2)");
        Execute(Cmd::ReadAloud);
        WAIT_FOR_EQUAL(Spoken().last(), "On");
        // A clipboard with nothing but blanks is not passed over in silence: a fixed text is
        // spoken.
        QGuiApplication::clipboard()->setText("  ");
        Execute(Cmd::SpeakClipboard);
        WAIT_FOR_EQUAL(Spoken().last(), "无......");

        // Reading aloud has already brought the character up, so here the command takes it away.
        Execute(Cmd::ShowCharacter);
        QVERIFY(!Character());
    }

    void stopEndsALongTextAndItsProcess()
    {
        // The script reads its whole input before it writes its process number, so once the number
        // is there the spoken text is complete too. With exec, sleep takes over the shell's
        // process, and the number stays that of the process to be ended.
        Intercept("cat >> ~/spoken; echo $$ > ~/pid; exec sleep 600");
        Start();
        QGuiApplication::clipboard()->setText(QString("word ").repeated(1000000));
        Execute(Cmd::SpeakClipboard);
        WAIT_UNTIL(!ReadLines(Home("pid")).value_or(QStringList()).isEmpty());
        // The clipboard holds 5,000,000 characters without a full stop. The synthesiser must still
        // get them in pieces, the first of at most 200 characters.
        QVERIFY(Spoken().first().size() <= 200);

        Execute(Cmd::StopSpeech);
        QVERIFY(!Character()->IsBusy());
        // Checked without waiting. A process that has ended but has not been waited for keeps its
        // folder in /proc, so the command must both end it and collect it before returning.
        QVERIFY(!QFile::exists("/proc/" + ReadLines(Home("pid"))->first()));
    }

    void choosingACharacterGreets()
    {
        Intercept();
        Start();
        QCOMPARE(MenuTexts(MenuListId::Characters), QStringList({"Lumen", "Wren"}));
        for (const int index : {0, 1}) {
            // The first character's greeting would otherwise satisfy the wait for the second one.
            QFile::remove(Home("spoken"));
            Execute(Cmd::Characters.At(index));
            WAIT_UNTIL(Spoken().value(0).startsWith("Good "));
        }
        QVERIFY(Profile::Read(CharacterSetting).endsWith("/Wren.acs"));

        constexpr CommandId NoSuchVoice = 33103;
        Dialogs().AnswerQuestion(QMessageBox::Yes);
        Execute(NoSuchVoice);
        QCOMPARE(Addresses(), QStringList("http://wayfarer.example/agent/tts.html"));
    }

    void hostileCharactersDoNoHarm()
    {
        const auto parses = [](const QByteArray& before, const QByteArray& after) {
            // The text to be replaced must occur in the shipped file. If it did not, the file
            // would be parsed unchanged and the check would prove nothing.
            QByteArray file = *ReadFile(":/shipped/Characters/Wren.acs");
            return CCharacter::Parse(file.replace(before, after)).has_value();
        };
        // A far-off origin is accepted, while a huge width is refused. The second replacement
        // leaves out the last space, so its digits run into the width: 64 would become
        // 8888888888864.
        QVERIFY(parses("viewBox=\"0 0", "viewBox=\"0 8888888888888888888888880"));
        QVERIFY(!parses("viewBox=\"0 0 ", "viewBox=\"0 0 88888888888"));
        // Drawing an element a second time by reference is refused even when the element is in the
        // same file.
        QVERIFY(
            !parses("</svg>", "<use xmlns:xlink='http://www.w3.org/1999/xlink' xlink:href='#body'/></svg>"));
        QVERIFY(!parses("</svg>", "<?xml-stylesheet type=\"text/css\" href=\"/dev/null\"?></svg>"));
    }

    void costlyCharactersAreRefusedOrShownWithoutAFreeze_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("size"); // 0 as written
        QTest::addColumn<bool>("shown");
        const QString path = Home("Costly.acs");
        // The frame line takes only about 1.5 MB, five bytes for each mention of the layer, yet it
        // asks for 300,000 drawings of it.
        QTest::newRow("a frame of one layer 300,000 times")
            << path << CharacterFile("20" + QByteArray(" body").repeated(300000)) << qint64{0} << false;
        QTest::newRow("32 layers in a frame")
            << path << CharacterFile("20" + QByteArray(" body").repeated(32)) << qint64{0} << true;
        QTest::newRow("50,000 circles in a frame")
            << path << CharacterFile("20 many", Circles("many", 50000)) << qint64{0} << false;
        // The 1,997 circles, their group, the body's group and the body's circle make 2,000
        // elements inside the svg. The second frame draws all of the circles.
        QTest::newRow("2,000 circles in frames of 20 ms, 512 pixels wide")
            << path << CharacterFile("20 many\n20 body many", Circles("many", 1997), 512) << qint64{0}
            << true;
        // Each layer alone has as many circles as the row above, but one frame draws both, which
        // makes 3,994.
        QTest::newRow("2,000 circles in each of two layers")
            << path << CharacterFile("20 many more", Circles("many", 1997) + Circles("more", 1997))
            << qint64{0} << false;
        // The 1,000 Idle frames and the one Speaking frame make 1,001. The next row has one fewer
        // and is accepted.
        QTest::newRow("1,001 frames in all")
            << path << CharacterFile(QByteArray("20 body\n").repeated(1000)) << qint64{0} << false;
        QTest::newRow("1,000 frames in all")
            << path << CharacterFile(QByteArray("20 body\n").repeated(999)) << qint64{0} << true;
        // The steps of 7 and 13, taken modulo 64, throw the line to and fro across the picture:
        // point 10 is at 6, 2. It is one element, so counting elements would not show its cost.
        QByteArray points = "<path id='path' stroke='navy' d='M0 0";
        for (int i = 0; i < 15000; ++i)
            points += " L" + QByteArray::number(i * 7 % 64) + ' ' + QByteArray::number(i * 13 % 64);
        QTest::newRow("a path of 15,000 points")
            << path << CharacterFile("20 path", points + "'/>") << qint64{0} << false;
        QTest::newRow("a text of 30,000 letters")
            << path
            << CharacterFile("20 text", "<text id='text'>" + QByteArray("ab ").repeated(10000) + "</text>")
            << qint64{0} << false;
        // No frame draws these circles, but they count all the same: 4,997 with their group, and
        // the body's group and circle, make 5,000.
        QTest::newRow("5,000 elements in all")
            << path << CharacterFile("20 body", Circles("many", 4997)) << qint64{0} << false;
        const QByteArray large =
            "<circle cx='256' cy='256' r='200' fill='red' fill-opacity='0.5' stroke='blue' "
            "stroke-width='60' stroke-opacity='0.5'/>";
        // Wide, half transparent strokes make each circle costly, while their number stays within
        // what is accepted: 1,999 here and the body's one.
        QTest::newRow("2,000 large circles, slow to paint")
            << path
            << CharacterFile("20 large\n20 body", "<g id='large'>" + large.repeated(1999) + "</g>", 512)
            << qint64{0} << true;
        // The short file is grown to 1,073,741,824 bytes by resizing, so the test need not hold or
        // write that much itself.
        QTest::newRow("1 GB") << path << CharacterFile("20 body") << (qint64{1} << 30) << false;
        QTest::newRow("a device without end") << "/dev/zero" << QByteArray() << qint64{0} << false;
    }

    void costlyCharactersAreRefusedOrShownWithoutAFreeze()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, file);
        QFETCH(qint64, size);
        QFETCH(bool, shown);
        Intercept();
        Start();
        // An empty content means that the path is used as it is, so nothing is written to
        // /dev/zero.
        if (!file.isEmpty())
            QVERIFY(QFile::resize(PutFile(path, file), size ? size : file.size()));
        Profile::Write(CharacterSetting, path);

        // A freeze took 20 s; a loaded machine may hold the loop up for a while, though.
        constexpr qint64 FreezeMs = 1500;
        // Asked after the start, so the memory of the browser itself does not count. The call also
        // begins the period over which the peak is taken.
        const qint64 before = ResidentBytes();
        // Made before the command, because loading happens inside it and would show up as one long
        // gap between two turns of the event loop.
        const CStallWatch watch;
        Execute(Cmd::ShowCharacter);
        QCOMPARE(Character() != nullptr, shown);
        QCOMPARE(Dialogs().Messages().filter("No characters").size(), shown ? 0 : 1);
        if (shown)
            WAIT_UNTIL(Character()->isVisible() && Character()->mask().intersects(Character()->rect()));
        QTest::qWait(1000); // the animation goes round many times
        QVERIFY2(watch.LongestMs() < FreezeMs, qPrintable(QString::number(watch.LongestMs())));
        QCOMPARE_LT(PeakResidentBytes() - before, 100 * 1024 * 1024);
    }

    void everyCharacterInAFullFolderCanBeChosen()
    {
        Intercept();
        Start();
        const QByteArray file = *ReadFile(":/shipped/Characters/Wren.acs");
        for (int i = 0; i < 55; ++i)
            PutFile(Folders::ProgramFile(QString("Characters/Extra %1.acs").arg(i, 2, 10, QChar('0'))), file);

        // The 55 copies and the two shipped characters, Lumen and Wren, make 57 entries. Wren
        // comes last because the names are in order.
        CCommandMenu menu(Frame().Router(), MenuLayout{MenuListId::Characters}, nullptr);
        menu.Rebuild();
        QCOMPARE(menu.actions().size(), 57);
        QVERIFY(std::ranges::all_of(menu.actions(), &QAction::isEnabled));
        QCOMPARE(menu.actions().last()->text(), "Wren");

        menu.actions().last()->trigger();
        WAIT_UNTIL(Character());
        QVERIFY(Profile::Read(CharacterSetting).endsWith("/Wren.acs"));
    }

    void emptyFramesShowNothingAndLargeCharactersStayOnTheScreen()
    {
        Intercept();
        Start();
        // The only Idle frame lasts a minute and draws an empty group, so nothing replaces it
        // while the test looks.
        Profile::Write(CharacterSetting,
                       PutFile(Home("Empty.acs"), CharacterFile("60000 nothing", "<g id='nothing'/>")));
        Execute(Cmd::ShowCharacter);
        // The Speaking frame does show the body, so the greeting must be over before the mask is
        // checked.
        WAIT_UNTIL(Character() && !Character()->IsBusy());
        // Qt takes an empty mask for no mask and would show the whole window. The mask must
        // therefore have an area, but one outside the window.
        QVERIFY(Character()->isVisible() && !Character()->mask().isEmpty());
        QVERIFY(!Character()->mask().intersects(Character()->rect()));
        // Takes the character away, so that the next call makes one from the new setting.
        Execute(Cmd::ShowCharacter);

        Profile::Write(CharacterSetting, PutFile(Home("Large.acs"), CharacterFile("100 body", {}, 512)));
        Execute(Cmd::ShowCharacter);
        WAIT_UNTIL(Character() && Character()->isVisible());
        const QRect screen = Character()->screen()->availableGeometry();
        QVERIFY2(screen.contains(Character()->geometry()), qPrintable(QString::number(Character()->y())));
        const auto* balloon = Character()->findChild<CBalloon*>();
        WAIT_UNTIL(balloon->isVisible());
        QVERIFY(screen.contains(balloon->geometry()));
        // A window of 512 pixels reaches 511 pixels beyond its corner. On a screen whose last row
        // is 799 it is moved to row 288 and ends exactly at 799.
        for (const QPoint corner : {screen.topLeft(), screen.bottomRight() - QPoint(511, 511)}) {
            Character()->move(corner);
            Character()->findChild<CBalloon*>()->FollowSpeaker();
            QVERIFY(screen.contains(balloon->geometry()));
        }
    }

    void failuresLeaveNoAssistant()
    {
        Intercept();
        Start();
        Profile::Write(CharacterSetting,
                       PutFile(Home("cut.acs"), ReadFile(":/shipped/Characters/Wren.acs")->left(2000)));
        Execute(Cmd::ShowCharacter);
        QVERIFY(!Character());

        qputenv("PATH", Home("nothing").toUtf8());
        Execute(Cmd::ShowCharacter);
        // Put back before the check, because a failed check leaves the function at once and later
        // tests would run without their programs.
        qputenv("PATH", m_path);
        QVERIFY(!Character());
        QCOMPARE(Dialogs().Messages().filter("No characters or speech engines installed.").size(), 2);
        QCOMPARE(View().PageCount(), 2);
    }
};

REGISTER_TEST(AgentTest);
#include "AgentTest.moc"
