/*
 * Runs the browser inside the test process and lets tests drive it through scripts and synthetic
 * input. init() and cleanup() surround each test function, so the home folder, the server and the
 * dialog answerer are new each time, while the application itself waits for Start() or the first
 * Open(). Frame(), View() and Page() go through the application and must not be used before that.
 * Answers that the engine gives later become plain return values by running events until they
 * arrive.
 */
#include "support/BrowserTest.h"

#include "platform/engine/ProcessProxy.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/engine/detail/Scripts.h"

#include <QMimeData>
#include <QWebEngineScript>

namespace {

// The callback shares ownership of the result because it may still run after the wait has given
// up, when a local variable would be gone. A timeout gives an invalid QVariant, and so can a
// script that yields undefined.
QVariant EvaluateIn(quint32 world, CBrowserControl& page, const QString& script)
{
    const auto result = std::make_shared<std::optional<QVariant>>();
    page.EnginePage().runJavaScript(script, world, [result](const QVariant& value) { *result = value; });
    return WaitUntil([&] { return result->has_value(); }) ? **result : QVariant();
}

} // namespace

void CBrowserTest::init()
{
    // The home folder is emptied first, as this would otherwise wipe the settings written next.
    ResetHome();
    Profile::Write(Settings::Sound, false);
    Profile::Write(Settings::NoTipAtStartup, true);
    Profile::Write(Settings::ShowCleanDialog, false);
    m_server = std::make_unique<CLoopbackServer>();
    m_dialogs = std::make_unique<CDialogAnswerer>();
}

void CBrowserTest::cleanup()
{
    // A test that only used Launch(), or has called Quit(), has no application here, and Frame()
    // would dereference null.
    if (m_app)
        Frame().CloseQuietly();
    // The application goes before the dialog answerer and the server, so both are still there
    // while it shuts down.
    m_app.reset();
    ProcessProxy::SetDirect();
    m_dialogs.reset();
    m_server.reset();
}

void CBrowserTest::Start(const QStringList& arguments, const std::function<void()>& atOnce)
{
    m_app = std::make_unique<CBrowserApp>();
    QVERIFY(!m_app->InitInstance(arguments));
    if (atOnce)
        atOnce();
    WAIT_UNTIL(Frame().isActiveWindow());
}

// Leaves m_app null but the home folder as it is, so a second Start() in the same test shows what
// the browser has kept.
void CBrowserTest::Quit()
{
    Frame().close();
    m_app.reset();
}

std::unique_ptr<QProcess> CBrowserTest::Launch(const QStringList& arguments, const QString& folder)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setWorkingDirectory(folder);
    process->start(WAYFARER_PROGRAM, arguments);
    return process;
}

bool CBrowserTest::WaitForExit(QProcess& process)
{
    return WaitUntil([&] { return process.state() == QProcess::NotRunning; }) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString CBrowserTest::OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    std::ignore = WaitForExit(process);
    return process.readAllStandardOutput().trimmed();
}

QStringList CBrowserTest::Addresses() const
{
    QStringList addresses;
    for (const CWebBrowser2* page : View().Pages())
        addresses.append(page->GetLocationURL());
    return addresses;
}

QStringList CBrowserTest::MenuTexts(MenuListId list) const
{
    CCommandMenu menu(Frame().Router(), MenuLayout{list}, nullptr);
    menu.Rebuild();
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->isSeparator() ? "-" : action->text());
    return texts;
}

CWebBrowser2& CBrowserTest::Open(const QString& address, OpenFlags flags)
{
    if (!m_app)
        Start();
    // When OpenPage() returns null, the current page is the one waited for and returned.
    CWebBrowser2* opened = View().OpenPage(address, flags);
    CWebBrowser2& page = opened ? *opened : Page();
    WaitForLoad(page);
    return page;
}

CWebBrowser2& CBrowserTest::OpenHtml(const QByteArray& html)
{
    // Serving a path again replaces its handler, so each call takes a new one: /page1, then
    // /page2.
    return Open(Server().ServePage(QString("/page%1").arg(++m_pageNumber), html));
}

void CBrowserTest::WaitForLoad(const CBrowserControl& page)
{
    WAIT_UNTIL(!page.IsNavigating());
}

QVariant CBrowserTest::Evaluate(CBrowserControl& page, const QString& script)
{
    return EvaluateIn(QWebEngineScript::MainWorld, page, script);
}

QVariant CBrowserTest::Inspect(const QString& script) const
{
    return EvaluateIn(QWebEngineScript::UserWorld, Page(), script);
}

void CBrowserTest::WaitForPageText() const
{
    WAIT_FOR_EQUAL(InScriptWorld("globalThis.pageTextPending ?? 0").toInt(), 0);
}

QVariant CBrowserTest::InScriptWorld(const QString& script) const
{
    return EvaluateIn(Scripts::World, Page(), script);
}

void CBrowserTest::Click(const QString& selector, Qt::MouseButton button) const
{
    // The selector lands between single quotes and must not contain one. A box at 10, 20 that is
    // 30 wide and 8 high gives 25, 24. `var` lets a second click on the same page run this script
    // again and reset `moved`, where `let` would fail as a redeclaration.
    const QVariantList centre =
        Inspect("var moved = false; addEventListener('mousemove', () => moved = true, true);"
                "var box = document.querySelector('" +
                selector +
                "').getBoundingClientRect();"
                "[box.x + box.width / 2, box.y + box.height / 2]")
            .toList();
    QCOMPARE(centre.size(), 2);
    const QPoint point = Page().mapTo(&Frame(), QPoint(centre[0].toInt(), centre[1].toInt()));

    // The engine drops input until the page has been drawn.
    int jiggle = 0;
    // The pointer alternates between one pixel to the right and the point itself, so each poll is
    // a real movement. Only when the page has seen one is the click sent.
    WAIT_UNTIL((QTest::mouseMove(Frame().windowHandle(), point + QPoint(++jiggle % 2, 0)),
                Inspect("moved").toBool()));
    QTest::mouseClick(Frame().windowHandle(), button, {}, point);
}

void CBrowserTest::Press(const QKeySequence& key) const
{
    QTest::keySequence(QGuiApplication::focusWindow(), key);
}

void CBrowserTest::Type(const QString& text) const
{
    // Characters outside Latin-1 turn into 0 here, so the text has to stay within that range.
    for (const QChar character : text)
        QTest::keyClick(QGuiApplication::focusWindow(), character.toLatin1());
}

void CBrowserTest::Drop(QWidget& target, const QMimeData& data, const QPoint& point,
                        Qt::KeyboardModifiers keys)
{
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(&target, &drop);
}
