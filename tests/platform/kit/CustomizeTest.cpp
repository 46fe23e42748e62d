/*
 * Changes the browser's toolbars, shortcut keys, user tools and skin, and checks what is kept and
 * what falls back to the defaults. State passes from one run to the next through the profile: a
 * test either calls Quit and starts again, or writes the profile itself before Start reads it. The
 * tools test needs no running browser and works on the settings page and the stored list directly.
 */
#include "platform/kit/UserTools.h"
#include "platform/kit/customize/ToolsPage.h"
#include "support/BrowserTest.h"

#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

class CustomizeTest : public CBrowserTest
{
    Q_OBJECT

    CCommandToolBar& Bar(const QString& name) const { return *Frame().findChild<CCommandToolBar*>(name); }

private Q_SLOTS:
    void buttonsSurviveARestartAndAReset()
    {
        Start();
        const QList<CommandId> defaults = Bar("standard").Buttons();
        const std::unique_ptr<QMimeData> dragged(CCommandToolBar::NewDragData(Cmd::CloseAll));
        Drop(Bar("standard"), *dragged);
        // RemoveButton takes a position, which is looked up only now because the drop has just
        // shifted the buttons.
        Bar("standard").RemoveButton(static_cast<int>(Bar("standard").Buttons().indexOf(Cmd::GoBack)));
        Bar("standard").InsertButton(1, Cmd::GoHome);
        const QList<CommandId> changed = Bar("standard").Buttons();
        // The dropped button landed at 0. With GoBack gone NewPage stood at 1, and the insertion
        // at 1 pushed it to 2.
        QCOMPARE(changed.first(3), QList<CommandId>({Cmd::CloseAll, Cmd::GoHome, Cmd::NewPage}));
        Quit();

        Start();
        QCOMPARE(Bar("standard").Buttons(), changed);
        Bar("standard").Reset();
        QCOMPARE(Bar("standard").Buttons(), defaults);
        // GoBack was removed above, so the button is a new one, and it must have its drop-down
        // menu again.
        auto* back = Bar("standard").widgetForAction(Frame().Router().ActionOf(Cmd::GoBack));
        QVERIFY(static_cast<QToolButton*>(back)->menu());
    }

    void aKeyMovesToItsNewCommandForGood()
    {
        Start();
        const QKeySequence key(Qt::CTRL | Qt::Key_W);
        QCOMPARE(Frame().Router().Keyboard().OwnerOf(key), Cmd::ClosePage);
        Frame().Router().Keyboard().Assign(key, Cmd::NewPage);
        Quit();

        OpenHtml("page");
        Press(key);
        // One page was opened and the key added another. Had the key kept its old command, it
        // would have closed a page instead.
        QCOMPARE(View().PageCount(), 2);
    }

    void damagedStateGivesTheDefaults()
    {
        Profile::ReplaceSection(Store::Profile, "UISettings/toolbars",
                                {{"standard", "32823 12"}, {"goto", "x"}});
        // The last entry puts 800,000 characters of repeated keys before F6, and F6 must end up
        // with no command. F5 must stay with Refresh although entry 7 claims it.
        Profile::ReplaceSection(
            Store::Profile, "UISettings/keys",
            {{"32823", "Ctrl+Nonsense"},
             {"7", "F5"},
             {QString::number(Cmd::Refresh), QString("Ctrl+Q; ").repeated(100'000) + "F6"}});
        for (const char* name : {"bars", "placement"})
            Profile::Write(BinarySetting{"UISettings", name},
                           QByteArray::fromHex("000000ff00000000fe7fffffff"));
        Start();
        QVERIFY(Bar("standard").HasButton(Cmd::GoBack) && Bar("goto").HasButton(Cmd::GoTo));
        QVERIFY(Bar("standard").isVisible());
        QCOMPARE(Frame().Router().Keyboard().OwnerOf(Qt::CTRL | Qt::Key_N), Cmd::NewPage);
        QCOMPARE(Frame().Router().Keyboard().OwnerOf(Qt::Key_F5), Cmd::Refresh);
        QCOMPARE(Frame().Router().Keyboard().OwnerOf(Qt::Key_F6), NoCommand);
    }

    void removingEveryToolLeavesNone()
    {
        {
            // The page is destroyed at the end of this block, so whatever it stores is stored
            // before Load reads it.
            CToolsPage page;
            QPushButton* remove = nullptr;
            for (auto* button : page.findChildren<QPushButton*>()) {
                if (button->text() == "&Remove")
                    remove = button;
            }
            // The limit ends the loop if Remove never becomes disabled; the check below then fails
            // instead of the test hanging.
            for (int clicks = 0; remove->isEnabled() && clicks < 100; ++clicks)
                remove->click();
            QVERIFY(!remove->isEnabled());
        }
        QVERIFY(UserTools::Load().isEmpty());
        // A list emptied by the user stays empty, but text that cannot be parsed brings back the
        // six default tools.
        Profile::Write(StringSetting{"UISettings", "tools"}, "[{\"name\": ");
        QCOMPARE(UserTools::Load().size(), 6);
        // This is a valid empty array with 2,097,152 spaces in it. It would load as no tools if
        // its length did not count as damage.
        Profile::Write(StringSetting{"UISettings", "tools"}, "[" + QString(2 << 20, ' ') + "]");
        QCOMPARE(UserTools::Load().size(), 6);
    }

    void looksSwitchAtOnceAndBack()
    {
        Start();
        const auto stripColor = [this] {
            const QImage strip = Frame().TabStrip().grab().toImage();
            return strip.pixelColor(strip.width() - 2, 2);
        };
        const QColor flat = stripColor();
        Execute(Cmd::SkinPink);
        // Compared without waiting, since the new colour must be there when Execute returns.
        QCOMPARE(stripColor(), QColor(247, 189, 217));
        Execute(Cmd::SkinClassic);
        Execute(Cmd::SkinXp);
        WAIT_FOR_EQUAL(stripColor(), flat);
    }
};

REGISTER_TEST(CustomizeTest);
#include "CustomizeTest.moc"
