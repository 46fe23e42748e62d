/*
 * Builds message boxes whose caption and buttons stay visible, and small parts for other dialogs.
 * The boxes all come from NewBox(), which sets plain text, makes room for the caption, lets a long
 * text scroll and has the box deleted when it closes. ShowMessage() and AskYesNo() wait in exec(),
 * while PostMessage() and PostNotice() return at once with a pointer that is valid only until the
 * box closes.
 */
#include "platform/kit/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A window manager's title bar holds the caption beside an icon and buttons of its own, and cuts a caption
// that does not fit. This many line heights is room for those.
constexpr int TitleBarExtraLines = 7;

// A short text alone would make the box narrower than its caption.
void MakeRoomForCaption(QMessageBox& box)
{
    // The grid is how Qt builds the box inside, not a promise of its interface. Without it the box
    // keeps its usual width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int width = metrics.horizontalAdvance(box.windowTitle()) + TitleBarExtraLines * metrics.height();
    // The box takes its size from its layout, so the width is forced by a spacer of no height in a
    // new row across all columns.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

// A long answer, such as the addresses of a host, would push the buttons off the screen. The text scrolls
// instead, in a box that keeps them in sight.
void MakeLongTextScroll(QMessageBox& box)
{
    constexpr double LargestShare = 0.6;
    // Qt gives this object name to the label that holds the text.
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!label || !grid || !screen)
        return;
    const int room = static_cast<int>(screen->availableGeometry().height() * LargestShare);
    const int roomAcross = static_cast<int>(screen->availableGeometry().width() * LargestShare);
    // Measures the text as wrapped to the largest width allowed. On a screen with 1000 usable
    // pixels in height, only a text higher than 600 gets the scroll area.
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, roomAcross, 0), Qt::TextWordWrap | Qt::TextWrapAnywhere, label->text());
    if (needed.height() <= room)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    // The position has to be read before the label leaves the grid, so that the scroll area can
    // take the same cells.
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->removeWidget(label);
    scroll->setWidget(label);
    scroll->setFixedHeight(room);
    // The horizontal bar is off, so the width must hold the wrapped text and the vertical bar
    // beside it.
    scroll->setMinimumWidth(std::min(needed.width(), roomAcross) +
                            scroll->verticalScrollBar()->sizeHint().width());
    grid->addWidget(scroll, row, column, rows, columns);
}

QMessageBox* NewBox(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    auto* box = new QMessageBox(parent ? parent : QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QApplication::applicationName());
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString(text).remove('\r'));
    // Both calls measure what the box holds, so caption and text have to be set before them.
    MakeRoomForCaption(*box);
    MakeLongTextScroll(*box);
    return box;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& caption)
{
    QMessageBox* box = NewBox(parent, text, icon);
    if (!caption.isEmpty()) {
        box->setWindowTitle(caption);
        // The spacer for the program's name stays, so the wider of the two captions decides.
        MakeRoomForCaption(*box);
    }
    box->exec();
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    QMessageBox* box = NewBox(parent, question, QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The box is already deleted when exec() returns, so only the returned value may be used.
    return box->exec() == QMessageBox::Yes;
}

QMessageBox* PostMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox* box = NewBox(parent, text, icon);
    box->show();
    return box;
}

QMessageBox* PostNotice(QWidget* parent, const QString& text)
{
    QMessageBox* box = NewBox(parent, text, QMessageBox::Warning);
    // A QMessageBox is modal from its construction, so this has to be undone before it is shown.
    box->setModal(false);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
    return box;
}

QDialogButtonBox* NewOkCancelButtons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QPushButton* AddPushButton(QLayout& layout, const QString& text, std::function<void()> onClick)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    // With the button as context, the connection ends with it; whatever onClick refers to must
    // live as long.
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    layout.addWidget(button);
    return button;
}

CWaitCursor::CWaitCursor()
{
    // Qt keeps override cursors on a stack, so these objects can be nested.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
