/*
 * Watches the whole application for dialogs being shown and plays the queued answers into them,
 * first in, first out. The event filter merely schedules an answer, which then runs from the event
 * loop once the dialog is up.
 */
#include "support/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

CDialogAnswerer::CDialogAnswerer()
{
    qApp->installEventFilter(this);
}

void CDialogAnswerer::ChooseFile(const QString& path)
{
    OnNext<QFileDialog>([path](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept();
    });
}

void CDialogAnswerer::AnswerQuestion(QMessageBox::StandardButton button)
{
    OnNext<QMessageBox>([button](QMessageBox& box) { box.button(button)->click(); });
}

bool CDialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog =
        event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog)
        return false;

    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box)
        m_messages.append(box->text());
    const QMetaObject* kind = m_answers.isEmpty() ? nullptr : m_answers.first().kind;
    // A QMessageBox is a QDialog too, so the last test keeps it from using up an answer queued for
    // plain dialogs.
    if (kind && kind->cast(dialog) && (kind == &QMessageBox::staticMetaObject) == (box != nullptr)) {
        // Keeps IsDone() false between taking the answer off the queue and finishing it.
        ++m_running;
        QTimer::singleShot(0, dialog, [this, dialog, act = m_answers.takeFirst().act] {
            act(*dialog);
            --m_running;
        });
    } else if (box) {
        QTimer::singleShot(0, box, &QDialog::reject);
    }
    return false;
}
