/*
 * Draws one menu item into an image with each of three visual styles, and compares the images
 * pixel by pixel. A checked item must look the same with and without an icon, for check marks and
 * radio marks alike.
 */
#include "platform/kit/Icons.h"
#include "platform/kit/VisualManager.h"
#include "shell/controls/PinkVisualManager.h"
#include "support/Test.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

class MenuMarksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCheckedItemWithAnIconShowsTheMarkOfOneWithout_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("flat") << 0;
        QTest::newRow("pink") << 1;
        QTest::newRow("classic") << 2;
    }

    void aCheckedItemWithAnIconShowsTheMarkOfOneWithout()
    {
        QFETCH(int, look);
        const std::unique_ptr<QStyle> style = look == 0 ? std::unique_ptr<QStyle>(new CFlatVisualManager)
                                              : look == 1
                                                  ? std::unique_ptr<QStyle>(new CPinkVisualManager)
                                                  : std::unique_ptr<QStyle>(new CClassicVisualManager);
        // Declared after the style and so destroyed before it: setStyle() does not take ownership,
        // and the menu must not outlive its style.
        QMenu menu;
        menu.setStyle(style.get());
        QPalette palette = style->standardPalette();
        style->polish(palette);
        // Everything but the icon, the mark and its type is fixed, including the width kept for
        // icons, so a difference between two images comes from those alone. The image is cleared
        // first, as a new QImage holds undefined pixels.
        const auto draw = [&](const QIcon& icon, bool checked, QStyleOptionMenuItem::CheckType type) {
            QStyleOptionMenuItem item;
            item.initFrom(&menu);
            item.palette = palette;
            item.state |= QStyle::State_Enabled;
            item.rect = item.menuRect = QRect(0, 0, 160, 24);
            item.text = "Side Bar";
            item.icon = icon;
            item.maxIconWidth = 16;
            item.checkType = type;
            item.checked = checked;
            QImage shown(item.rect.size(), QImage::Format_ARGB32);
            shown.fill(Qt::transparent);
            QPainter painter(&shown);
            style->drawControl(QStyle::CE_MenuItem, &item, &painter, &menu);
            return shown;
        };
        const QIcon icon = Icon("favorites");
        QVERIFY(!icon.isNull());
        for (const auto type : {QStyleOptionMenuItem::NonExclusive, QStyleOptionMenuItem::Exclusive}) {
            QCOMPARE(draw(icon, true, type), draw({}, true, type));
            // Without this, a style that drew no mark at all and only the icon-less item would
            // pass the comparison above.
            QVERIFY(draw(icon, true, type) != draw(icon, false, type));
        }
    }
};

REGISTER_TEST(MenuMarksTest);
#include "MenuMarksTest.moc"
