/*
 * Runs the browser with Chinese translators installed and reads the texts of the command table,
 * menus, bars, panes and messages. Check() and the walks over the menus add each unsuitable text
 * to one list, and a test fails at its end with the whole list, so a single run names every fault
 * it met. One test turns the question round and looks for Chinese where English must stay.
 */
#include "common/CommandTable.h"
#include "common/Product.h"
#include "shell/controls/SideBar.h"
#include "shell/frame/Menus.h"
#include "shell/pages/PopupRules.h"
#include "support/BrowserTest.h"
#include "tools/panels/AnalyzeTree.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QTabBar>
#include <QTranslator>

// Under a Chinese locale every text of the program's own is Chinese. A text left out of tr(), or a new text
// without its translation, shows in English among the Chinese ones; the translation check of the build does
// not see the first kind.
class LanguageTest : public CBrowserTest
{
    Q_OBJECT

    QTranslator m_ours;
    // Holds the translation of Qt's own texts. Both translators are members because Qt keeps only
    // pointers to them while they are installed.
    QTranslator m_kit;
    QStringList m_faults;

    // One character from U+4E00 to U+9FFF is enough, so a Chinese text may also contain Latin
    // names or key names.
    static bool IsChinese(const QString& text)
    {
        return std::ranges::any_of(text,
                                   [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    }

    // Texts that stand as they are in both languages: names, and the terms that Chinese writing keeps.
    static bool IsKept(const QString& text)
    {
        // The whole label must match, not a part of it. The empty string is in the list so that a
        // missing text is no fault.
        static const QStringList kept{"", "Goto", "Ping", "Cookie", Product::FullName};
        return kept.contains(LabelOf(text));
    }

    void Check(const QString& text, const QString& where)
    {
        if (!IsKept(text.trimmed()) && !IsChinese(text))
            m_faults << where + ": " + text;
    }

    // Generated items carry outside texts (titles, addresses, names from files); only the fixed ones are
    // ours.
    void Walk(CCommandMenu& menu, const QString& path)
    {
        // The items must be built first, or actions() would not show what the user gets on opening
        // the menu.
        menu.Rebuild();
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            // An action without data gives 0 here.
            const CommandId id = action->data().toInt();
            auto* subMenu = qobject_cast<CCommandMenu*>(QMenu::menuInAction(action));
            // Three kinds count as fixed: submenus, items without a command, and items whose id
            // has a row in the command table. An id outside the table marks a generated item,
            // whose text is skipped.
            const bool fixed = subMenu || id == NoCommand ||
                               std::ranges::any_of(CCommandTable::Rows(),
                                                   [id](const CommandInfo& row) { return row.id == id; });
            if (fixed)
                Check(action->text(), path);
            if (subMenu)
                Walk(*subMenu, path + " > " + LabelOf(action->text()));
        }
    }

    void Walk(const MenuLayout& layout, const QString& name)
    {
        // The menu is built only for this walk and needs the frame's router, so Start() must come
        // first.
        CCommandMenu menu(Frame().Router(), layout, nullptr);
        Walk(menu, name);
    }

private Q_SLOTS:
    void init()
    {
        CBrowserTest::init();
        QVERIFY(m_ours.load(":/translations/wayfarer_zh_CN"));
        QVERIFY(m_kit.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_kit);
        // Qt asks the translator installed last first, so the program's own translation wins where
        // both have a text. Both are in place before a test calls Start(), so texts set while the
        // window is built are translated too.
        QCoreApplication::installTranslator(&m_ours);
        // The same object runs all the tests, so faults of an earlier one would otherwise fail the
        // next.
        m_faults.clear();
    }

    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_ours);
        QCoreApplication::removeTranslator(&m_kit);
        CBrowserTest::cleanup();
    }

    void everyCommandHasAChineseTextAndPrompt()
    {
        for (const CommandInfo& row : CCommandTable::Rows()) {
            Check(row.Text(), "Command text");
            Check(row.Prompt(), "Command prompt");
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join('\n')));
    }

    void theWindowsMenusBarsAndPanesAreChinese()
    {
        Start();
        Walk(Menus::Main(), "Menu bar");
        Walk(Menus::Tab(), "Tab menu");
        // Many buttons may have no drop-down; their layout is empty and there is nothing to walk.
        for (const CommandId id : Menus::StandardButtons() + Menus::SearchButtons() + Menus::GotoButtons()) {
            if (!Menus::DropDown(id).empty())
                Walk(Menus::DropDown(id), QString("Drop-down of %1").arg(id));
        }

        for (const QDockWidget* dock : Frame().findChildren<QDockWidget*>())
            Check(dock->windowTitle(), "Bar caption");
        for (const QTabBar* tabs : Frame().SideBar().findChildren<QTabBar*>()) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                Check(tabs->tabText(tab), "Side bar tab");
        }
        for (const QLabel* label : Frame().findChildren<QLabel*>()) {
            // Asks whether the label would show if the frame did, which leaves out labels that are
            // hidden at the moment.
            if (label->isVisibleTo(&Frame()))
                Check(label->text(), "Label");
        }
        for (const QAbstractButton* button : Frame().findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&Frame()) && !button->text().isEmpty())
                Check(button->text(), "Button");
        }
        for (const CMainStatusBar::PaneIndex pane :
             {CMainStatusBar::ProxyPane, CMainStatusBar::MemoryPane, CMainStatusBar::EditorPane,
              CMainStatusBar::OnlinePane, CMainStatusBar::PopupPane, CMainStatusBar::SecurityPane}) {
            Check(PaneText(pane), QString("Pane %1").arg(pane));
            Check(Frame().StatusBar().Pane(pane).toolTip(), QString("Tip of pane %1").arg(pane));
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join('\n')));
    }

    // The reverse: the code's own texts stay English, whole, and the program's word for loading is Chinese.
    void theCodesOwnTextsStayEnglish()
    {
        Start();
        QVERIFY(IsChinese(PopupCaption("")));
        // The stalled answer keeps the page loading, so its tab keeps the loading text. It opens
        // behind the first page and so has index 1.
        View().OpenPage(Server().Stall("/slow"), OpenBehind);
        QCOMPARE(Frame().TabStrip().ItemText(1), "Loading...");

        OpenHtml("<title>t</title><a href=/a>a</a>");
        Execute(Cmd::AnalyzePage);
        auto& tree = *Frame().findChild<CAnalyzeTree*>();
        // The lines are read only after the single root has appeared and been expanded; an empty
        // tree would pass without a check.
        WAIT_UNTIL(tree.topLevelItemCount() == 1 && tree.topLevelItem(0)->isExpanded());
        for (QTreeWidgetItemIterator line(&tree); *line; ++line) {
            // The page holds only Latin text, so a Chinese character here can come only from a
            // translated line.
            if (IsChinese((*line)->text(0)))
                m_faults << "Analysis line: " + (*line)->text(0);
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join('\n')));
    }

    // What a command that the user chose has to say is said in the user's language.
    void theMailCommandsSpeakChinese()
    {
        OpenHtml("<title>t</title>");
        for (const CommandId id : {Cmd::SendLink, Cmd::SendPage, Cmd::TellFriend}) {
            // Messages pile up over the loop. Waiting for a count above this one makes sure that
            // last() is the message of this command, not of the one before.
            const qsizetype before = Dialogs().Messages().size();
            Execute(id);
            WAIT_UNTIL(Dialogs().Messages().size() > before);
            Check(Dialogs().Messages().last(), Frame().Router().Find(id)->text);
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join('\n')));
    }
};

REGISTER_TEST(LanguageTest);
#include "LanguageTest.moc"
