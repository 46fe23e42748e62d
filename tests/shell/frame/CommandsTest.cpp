/*
 * Checks in a running frame that menus, buttons, the command table and the handlers agree with one
 * another. Browse first gives the generated lists some content, then the two Walk methods go
 * through the menus and gather command ids in m_offered. Those ids are compared with the router,
 * the table rows and the bound ranges. Problems collect in m_faults, so that a single run reports
 * them together.
 */
#include "common/CommandTable.h"
#include "platform/desktop/Folders.h"
#include "shell/frame/Menus.h"
#include "support/BrowserTest.h"
#include "support/RecordingPrograms.h"

class CommandsTest : public CBrowserTest
{
    Q_OBJECT

    QSet<CommandId> m_offered;
    QStringList m_faults;

    void Walk(CCommandMenu& menu, const QString& path)
    {
        // The menu is read without being shown, so its actions have to be built here.
        menu.Rebuild();
        if (menu.isEmpty())
            m_faults << path + " is empty";
        // The set belongs to one menu, so a submenu may use its parent's keys again. "&Open" and
        // "&Options" side by side both give Alt+O and make a fault; labels without a mnemonic give
        // an empty key, which is not compared.
        QSet<QKeySequence> accessKeys;
        for (QAction* action : menu.actions()) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (!key.isEmpty() && accessKeys.contains(key))
                m_faults << path + " > " + action->text() + " repeats an access key";
            accessKeys << key;

            // An action that opens a submenu is not counted as a command itself. An action without
            // data adds 0.
            if (auto* subMenu = qobject_cast<CCommandMenu*>(QMenu::menuInAction(action)))
                Walk(*subMenu, path + " > " + LabelOf(action->text()));
            else
                m_offered << action->data().toInt();
        }
    }

    void Walk(const MenuLayout& layout, const QString& name)
    {
        CCommandMenu menu(Frame().Router(), layout, nullptr);
        Walk(menu, name);
    }

    // So that every generated list has something in it.
    void Browse()
    {
        PutFile(Folders::ProgramFile("proxylist.txt"), "127.0.0.1:1\r\n");
        OpenHtml("closed");
        Execute(Cmd::ClosePage);
        for (const char* path : {"/a/1", "/a/2", "/a/3"}) {
            Page().Navigate(Server().ServePage(path, path));
            WaitForLoad(Page());
        }
        // One step back from /a/3 leaves /a/2 current, with /a/1 behind and /a/3 ahead, so both
        // directions of the history have an entry.
        Execute(Cmd::GoBack);
        WAIT_UNTIL(Page().CanGoForward() == true && !Page().IsNavigating());
        Frame().SearchBox().setEditText("word");
        Execute(Cmd::HighlightWords);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstallRecordingProgram("suite", "%u", "Categories=Email;News;ContactManagement;WebDevelopment;");
    }

    void everyOfferedCommandIsHandledAndEveryHandlerIsOffered()
    {
        Browse();
        Walk(Menus::Main(), "Menu bar");
        Walk(Menus::Tab(), "Tab menu");
        for (const CommandId id : Menus::StandardButtons() + Menus::SearchButtons() + Menus::GotoButtons()) {
            m_offered << id;
            if (!Menus::DropDown(id).empty())
                Walk(Menus::DropDown(id), QString("Drop-down of %1").arg(id));
        }
        m_offered << Cmd::SecurityDialog; // a pane of the status bar
        m_offered.remove(NoCommand);

        const CCommandRouter& router = Frame().Router();
        for (const CommandId id : std::as_const(m_offered)) {
            if (!router.IsHandled(id))
                m_faults << QString("%1 has no handler").arg(id);
        }
        for (const CommandInfo& command : CCommandTable::Rows()) {
            if (!m_offered.contains(command.id))
                m_faults << command.Label() + " is offered nowhere";
            if (command.icon && !QFile::exists(QString(":/icons/%1.svg").arg(command.icon)))
                m_faults << command.Label() + " lacks its icon";
        }
        // One offered id within a range is enough, since a generated list need not fill the whole
        // range bound for it.
        for (const CCommandTarget* target : router.Targets()) {
            for (const CommandRange range : target->BoundRanges()) {
                if (std::ranges::none_of(m_offered, [range](CommandId id) { return range.Contains(id); }))
                    m_faults << QString("The handler of %1 cannot be reached").arg(range.first);
            }
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join('\n')));
    }
};

REGISTER_TEST(CommandsTest);
#include "CommandsTest.moc"
