#include "platform/kit/Dialogs.h"
#include "platform/kit/NumberEdit.h"
#include "support/Test.h"

#include <QApplication>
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
        QCOMPARE_GT(box->width(), title.horizontalAdvance(box->windowTitle()) + 4 * title.height());
        box->close();
    }

    void aNumberFieldShowsAnyIntWhole()
    {
        for (const int value : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            CNumberEdit field(value);
            field.show();
            QStyleOptionFrame option;
            option.initFrom(&field);
            const QRect text = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
            QCOMPARE_GE(text.width(), field.fontMetrics().horizontalAdvance(field.text()));
        }
    }
};

REGISTER_TEST(SmallDialogsTest);
#include "SmallDialogsTest.moc"
