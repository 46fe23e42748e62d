/*
 * Fills a form from one shortcut file and writes the address back on OK. Only the address can be
 * edited.
 */
#include "tools/panels/FavoritePropertiesDlg.h"

#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CFavoritePropertiesDlg::CFavoritePropertiesDlg(const QString& path, QWidget* parent)
    : QDialog(parent), m_path(path), m_address(new QLineEdit)
{
    constexpr int AddressWidthInLetters = 55;
    const QString name = ReadableName(path);
    setWindowTitle(tr("Favorite Properties"));
    // QLineEdit stops at 32767 characters by default and would cut a longer address, so the limit
    // is raised before the text is set.
    m_address->setMaxLength(std::numeric_limits<int>::max());
    m_address->setText(ReadInternetShortcut(path));
    // Shows a long address from its beginning, not its end.
    m_address->setCursorPosition(0);
    m_address->setMinimumWidth(AddressWidthInLetters * fontMetrics().horizontalAdvance('x'));

    auto* form = new QFormLayout(this);
    // Cuts the extension off at the last dot, so the path must be that of a shortcut with its
    // extension.
    form->addRow(tr("Name:"), NewPlainLabel(SingleLine(name.first(name.lastIndexOf('.')))));
    form->addRow(tr("&Address:"), m_address);
    form->addRow(tr("Folder:"),
                 NewReadOnlyField(SingleLine(ReadablePath(path.first(path.lastIndexOf('/'))))));
    // Without a known time the date is invalid, and its text is empty.
    form->addRow(tr("Changed:"), NewPlainLabel(locale().toString(ModificationTime(path).value_or(QDateTime()),
                                                                 QLocale::ShortFormat)));
    form->addRow(NewOkCancelButtons(*this));
}

void CFavoritePropertiesDlg::accept()
{
    const QString address = m_address->text().trimmed();
    // An unchanged address is not written, so the file keeps its time, and OK works even where
    // writing would fail. After a failed write the dialog stays open with the text typed.
    if (address == ReadInternetShortcut(m_path) || WriteInternetShortcut(address, m_path))
        QDialog::accept();
    else
        ShowMessage(this, tr("%1 cannot be written.").arg(ReadablePath(m_path)));
}
