// The base of tests that use the running browser. Each test function has a new home folder and server.
#pragma once

#include "common/CommandIds.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "support/DialogAnswerer.h"
#include "support/LoopbackServer.h"
#include "support/Test.h"

#include <QApplication>
#include <QProcess>

#include <functional>

class QMimeData;

class CBrowserTest : public QObject
{
    Q_OBJECT

protected Q_SLOTS:
    void init();
    void cleanup();

protected:
    // The browser in this process. Settings that are read at start-up are written before this. `atOnce` runs
    // as soon as the start has returned, before any event.
    void Start(const QStringList& arguments = {}, const std::function<void()>& atOnce = {});
    void Quit();

    // The real program, in a process of its own.
    static std::unique_ptr<QProcess> Launch(const QStringList& arguments = {}, const QString& folder = {});
    [[nodiscard]] static bool WaitForExit(QProcess& process);

    // Runs a tool of the desktop to its end.
    static QString OutputOf(const QString& program, const QStringList& arguments);

    CLoopbackServer& Server() { return *m_server; }
    CDialogAnswerer& Dialogs() { return *m_dialogs; }

    CWMain& Frame() const { return m_app->MainFrame(); }
    CPageHostView& View() const { return Frame().View(); }
    CWebBrowser2& Page() const { return View().CurrentPage(); }
    CWebBrowser2& Page(int index) const { return *View().Pages().at(index); }
    QStringList Addresses() const;
    QString PaneText(CMainStatusBar::PaneIndex pane) const { return Frame().StatusBar().Pane(pane).Text(); }

    bool Execute(CommandId id) const { return Frame().Router().Execute(id); }

    // The texts of a generated list as its menu would show them now. A separator reads "-".
    QStringList MenuTexts(MenuListId list) const;

    // These wait until the page has loaded. Open() starts the browser when that has not been done.
    CWebBrowser2& Open(const QString& address, OpenFlags flags = OpenInFront | ReuseBlank);
    CWebBrowser2& OpenHtml(const QByteArray& html);
    static void WaitForLoad(const CBrowserControl& page);

    // Evaluates an expression as the page's own script.
    static QVariant Evaluate(CBrowserControl& page, const QString& script);
    QVariant Evaluate(const QString& script) const { return Evaluate(Page(), script); }

    // In a world of our own, which works with the page's scripts off.
    QVariant Inspect(const QString& script) const;

    // Finding and marking words go on in the page, slice by slice, after their command has returned.
    void WaitForPageText() const;
    // In the world of the program's own page scripts, to look at what they keep.
    QVariant InScriptWorld(const QString& script) const;

    // Input as the window system delivers it. Keys go to whatever has the focus.
    void Click(const QString& selector, Qt::MouseButton button = Qt::LeftButton) const;
    void Press(const QKeySequence& key) const;
    void Type(const QString& text) const;
    static void Drop(QWidget& target, const QMimeData& data, const QPoint& point = {},
                     Qt::KeyboardModifiers keys = {});

private:
    std::unique_ptr<CLoopbackServer> m_server;
    std::unique_ptr<CDialogAnswerer> m_dialogs;
    std::unique_ptr<CBrowserApp> m_app;
    int m_pageNumber = 0;
};
