#include "platform/desktop/DefaultBrowser.h"
#include "platform/desktop/DesktopTraces.h"
#include "platform/desktop/Programs.h"
#include "platform/desktop/SoundPlayer.h"
#include "platform/engine/UrlHistory.h"
#include "platform/engine/detail/PrintPreviewDlg.h"
#include "support/BrowserTest.h"

#include <QStandardPaths>

#include <unistd.h>

// The libraries that the program loads on first use may be missing from a machine, or broken. What needs
// one then fails as it does where the desktop offers nothing, and says why; nothing crashes.
class MissingLibrariesTest : public CBrowserTest
{
    Q_OBJECT

    static constexpr char Without[] = "WAYFARER_TEST_WITHOUT_LIBRARIES";

private Q_SLOTS:
    // A library is loaded once a process, so the cases run in a second copy of this program. The loader
    // finds broken copies of the libraries first, and no module beside that copy.
    void featuresFailWithoutTheirLibraries()
    {
        const QString folder = QDir::tempPath() + "/without";
        QDir(folder).removeRecursively();
        for (const char* name : {"libgio-2.0.so.0", "libcanberra.so.0", "libsqlite3.so.0"})
            PutFile(folder + '/' + name, "not a library");
        const QString program = folder + "/wayfarer_tests";
        if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()), QFile::encodeName(program)) !=
            0)
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));

        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_LIBRARY_PATH", folder);
        environment.insert(Without, "1");
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(program, {metaObject()->className(), "withoutThem"});
        QVERIFY(copy.waitForFinished(3 * PatienceMs));
        const QByteArray output = copy.readAll();
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : MissingLibrariesTest::withoutThem"), output.constData());
    }

    void withoutThem()
    {
        if (!qEnvironmentVariableIsSet(Without))
            QSKIP("Runs in a copy of this program that cannot load the libraries");

        QVERIFY(Programs::ForType("text/plain").isEmpty());
        QVERIFY(Programs::InCategory("TextEditor").isEmpty());
        QVERIFY(!Programs::WithId("org.example.Editor.desktop"));
        QString error;
        QVERIFY(!Programs::Start(Program{"org.example.Editor.desktop"}, {}, &error));
        // The reason is the broken file's, not that of the last name that a loader might try after it.
        const QString broken = QDir::tempPath() + "/without/lib";
        QVERIFY2(error.contains(broken + "gio-2.0.so.0"), qPrintable(error));

        QVERIFY(DefaultBrowser::OtherHandlers().isEmpty());
        error.clear();
        QVERIFY(!DefaultBrowser::Register(error));
        QVERIFY2(error.contains("gio-2.0"), qPrintable(error));
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(!QFile::exists(config + "/mimeapps.list"));
        PutFile(QDir::homePath() + "/.local/share/Trash/files/thrown", "x");
        EmptyTrash();
        QVERIFY(!QFile::exists(QDir::homePath() + "/.local/share/Trash/files/thrown"));

        CUrlHistory history(QDir::homePath() + "/History.sqlite");
        QVERIFY(
            !history.Write({*HistoryChange::Kept("http://site.test/", {}, QDateTime::currentDateTime())}));
        const QString failure = history.TakeWriteFailure().value_or("");
        QVERIFY2(failure.contains(broken + "sqlite3.so.0"), qPrintable(failure));
        QVERIFY(history.AddressesLike("site").isEmpty());

        {
            CSoundPlayer player;
            player.Play(PutFile(QDir::homePath() + "/click.wav", "RIFF"));
        }

        OpenHtml("<p>A sheet");
        Execute(Cmd::PrintPreview);
        WAIT_FOR_EQUAL(Dialogs().Messages().filter("The page could not be printed").size(), 1);
        QVERIFY(Dialogs().Messages().filter("The page could not be printed")[0].contains("wayfarer-pdf"));
        WAIT_UNTIL(!Frame().findChild<CPrintPreviewDlg*>());
    }
};

REGISTER_TEST(MissingLibrariesTest);
#include "MissingLibrariesTest.moc"
