/*
 * Measures real widgets to see that their text fits: message boxes from PostMessage, with a very
 * short and a very long text, and the number field at both ends of the int range.
 */
#include "platform/kit/Dialogs.h"
#include "platform/kit/NumberEdit.h"
#include "support/Test.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

class SmallDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A window manager cuts a caption that is wider than the box, and a short text would make it narrow.
    void aShortMessageLeavesRoomForItsCaption()
    {
        QMessageBox* box = PostMessage(nullptr, "failed");
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        // The four title heights leave room for what the frame puts beside the caption: a caption
        // 100 wide in a font 15 high needs a box wider than 160.
        QCOMPARE_GT(box->width(), title.horizontalAdvance(box->windowTitle()) + 4 * title.height());
        box->close();
    }

    void aNumberFieldShowsAnyIntWhole()
    {
        // The minimum has the longest text, 11 characters with its sign.
        for (const int value : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            CNumberEdit field(value);
            field.show();
            QStyleOptionFrame option;
            option.initFrom(&field);
            // The contents rectangle leaves out the frame, so it is the room that the digits
            // really have.
            const QRect text = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
            QCOMPARE_GE(text.width(), field.fontMetrics().horizontalAdvance(field.text()));
        }
    }

    // Such as the 500 addresses of a host.
    void aLongMessageScrollsInABoxThatFits()
    {
        QStringList lines;
        for (int i = 0; i < 500; ++i)
            lines.append(QString("10.0.%1.%2").arg(i / 250).arg(i % 250));
        QMessageBox* box = PostMessage(nullptr, "many.test's IP is:\n" + lines.join('\n'));
        // The frame's height and the button's place on the screen are reliable only once the
        // window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QRect screen = box->screen()->availableGeometry();
        QCOMPARE_LE(box->frameGeometry().height(), screen.height());
        QPushButton* ok = box->findChild<QPushButton*>();
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
        // One break follows the heading and 499 stand between the 500 lines, so the text was not
        // shortened to fit.
        QCOMPARE(box->text().count('\n'), 500);
        box->close();
    }
};

REGISTER_TEST(SmallDialogsTest);
#include "SmallDialogsTest.moc"
