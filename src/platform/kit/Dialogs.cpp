#include "platform/kit/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

namespace {

QMessageBox* NewBox(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    auto* box = new QMessageBox(parent ? parent : QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QApplication::applicationName());
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString(text).remove('\r'));
    return box;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& caption)
{
    QMessageBox* box = NewBox(parent, text, icon);
    if (!caption.isEmpty())
        box->setWindowTitle(caption);
    box->exec();
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    QMessageBox* box = NewBox(parent, question, QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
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
    QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
    layout.addWidget(button);
    return button;
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
