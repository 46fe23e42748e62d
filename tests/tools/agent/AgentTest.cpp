#include "platform/agent/AgentCharacter.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/agent/AgentClient.h"
#include "tools/agent/Voices.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QStandardPaths>

class AgentTest : public CBrowserTest
{
    Q_OBJECT

    const QByteArray m_path = qgetenv("PATH");
    const QByteArray m_synthesiser = QStandardPaths::findExecutable("espeak-ng").toUtf8();

    static QString Home(const QString& name) { return QDir::homePath() + '/' + name; }
    static QStringList Spoken() { return ReadLines(Home("spoken")).value_or(QStringList()); }

    // Puts a script in front of the real synthesiser. By default it keeps the text, and the sound in a file.
    void Intercept(const QByteArray& script = "tee -a ~/spoken | $real -w ~/speech.wav \"$@\"")
    {
        const QString path =
            PutFile(Home("bin/espeak-ng"), "#!/bin/sh\nreal=" + m_synthesiser + '\n' + script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", Home("bin:").toUtf8() + m_path);
    }

    static CAgentCharacter* Character()
    {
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
            const QSignalSpy finished(&voice, &CVoice::Finished);
            QVERIFY2(voice.SetVoice(Voices::SynthesiserVoiceOf(Voices::ModeIdOf(each.id))), each.name);
            voice.Speak("Hello, 1 2 3");
            WAIT_UNTIL(!finished.isEmpty());

            const QByteArray sound = ReadFile(Home("speech.wav")).value_or(QByteArray());
            QVERIFY2(sound.size() - sound.count('\0') > 10000, each.name);
            recordings.insert(sound);
        }
        QCOMPARE(recordings.size(), 30);
    }

    void readsTheSelectionOrThePageSentenceBySentence()
    {
        Intercept();
        OpenHtml("<p>One. <b>Two [[x]].</b>");
        QVERIFY(!Execute(Cmd::StopSpeech));
        Execute(Cmd::ReadAloud);
        WAIT_FOR_EQUAL(Spoken(), QStringList({"One.", "Two [ [ x]]."}));
        QVERIFY(Character()->isVisible() && Character()->findChild<CBalloon*>()->isVisible());

        Evaluate("getSelection().setBaseAndExtent(p = document.querySelector('p').firstChild, 0, p, 2)");
        Execute(Cmd::ReadAloud);
        WAIT_FOR_EQUAL(Spoken().last(), "On");
        QGuiApplication::clipboard()->setText("  ");
        Execute(Cmd::SpeakClipboard);
        WAIT_FOR_EQUAL(Spoken().last(), "无......");

        Execute(Cmd::ShowCharacter);
        QVERIFY(!Character());
    }

    void stopEndsALongTextAndItsProcess()
    {
        Intercept("cat >> ~/spoken; echo $$ > ~/pid; exec sleep 600");
        Start();
        QGuiApplication::clipboard()->setText(QString("word ").repeated(1000000));
        Execute(Cmd::SpeakClipboard);
        WAIT_UNTIL(!ReadLines(Home("pid")).value_or(QStringList()).isEmpty());
        QVERIFY(Spoken().first().size() <= 200);

        Execute(Cmd::StopSpeech);
        QVERIFY(!Character()->IsBusy());
        QVERIFY(!QFile::exists("/proc/" + ReadLines(Home("pid"))->first()));
    }

    void choosingACharacterGreets()
    {
        Intercept();
        Start();
        QCOMPARE(MenuTexts(MenuListId::Characters), QStringList({"Lumen", "Wren"}));
        for (const int index : {0, 1}) {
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
            QByteArray file = *ReadFile(":/shipped/Characters/Wren.acs");
            return CCharacter::Parse(file.replace(before, after)).has_value();
        };
        QVERIFY(parses("viewBox=\"0 0", "viewBox=\"0 8888888888888888888888880"));
        QVERIFY(!parses("viewBox=\"0 0 ", "viewBox=\"0 0 88888888888"));
        QVERIFY(
            !parses("</svg>", "<use xmlns:xlink='http://www.w3.org/1999/xlink' xlink:href='#body'/></svg>"));
        QVERIFY(!parses("</svg>", "<?xml-stylesheet type=\"text/css\" href=\"/dev/null\"?></svg>"));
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
        qputenv("PATH", m_path);
        QVERIFY(!Character());
        QCOMPARE(Dialogs().Messages().filter("No characters or speech engines installed.").size(), 2);
        QCOMPARE(View().PageCount(), 2);
    }
};

REGISTER_TEST(AgentTest);
#include "AgentTest.moc"
