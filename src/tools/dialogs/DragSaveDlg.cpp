/*
 * Lets the user edit a path and a text and hands both back through Path() and Text(); no file is
 * written here. Browse only fills the path field, and accepting the dialog stores the check box in
 * the profile.
 */
#include "tools/dialogs/DragSaveDlg.h"

#include "common/Settings.h"
#include "platform/kit/Dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr QSize DefaultSize(560, 340);

} // namespace

CDragSaveDlg::CDragSaveDlg(const QString& path, const QString& text, QWidget* parent)
    : QDialog(parent), m_path(new QLineEdit(path)), m_text(new QPlainTextEdit(text)),
      m_dontAskAgain(new QCheckBox(tr("&Do not show this again")))
{
    setWindowTitle(tr("Save As"));
    m_text->setTabChangesFocus(true);
    auto* browse = new QPushButton(tr("&Browse..."));
    // Push buttons in a dialog are auto-default, so without this Enter could press Browse instead
    // of accepting.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CDragSaveDlg::OnBrowse);
    connect(this, &QDialog::accepted, this, &CDragSaveDlg::OnOK);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_path, 0, 0, 1, 2);
    layout->addWidget(browse, 0, 2);
    layout->addWidget(m_text, 1, 0, 1, 3);
    layout->addWidget(m_dontAskAgain, 2, 0);
    layout->addWidget(NewOkCancelButtons(*this), 2, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    resize(DefaultSize);
}

QString CDragSaveDlg::Path() const
{
    return m_path->text();
}

QString CDragSaveDlg::Text() const
{
    return m_text->toPlainText();
}

void CDragSaveDlg::OnOK()
{
    // Connected to accepted() alone, so cancelling leaves the setting as it was.
    Profile::Write(Settings::NoPromptDragSaving, m_dontAskAgain->isChecked());
}

void CDragSaveDlg::OnBrowse()
{
    // The suggested name gets the ending if it lacks it: "notes" is offered as "notes.txt", while
    // "notes.txt" stays.
    QFileDialog dialog(this, windowTitle(), Path().endsWith(".txt") ? Path() : Path() + ".txt",
                       tr("Text File") + " (*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() == Accepted)
        m_path->setText(dialog.selectedFiles().first());
}
