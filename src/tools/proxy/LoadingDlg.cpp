#include "tools/proxy/LoadingDlg.h"

#include "platform/kit/PlainText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int IconSize = 32;

} // namespace

CLoadingDlg::CLoadingDlg(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_message(NewPlainLabel({}))
{
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(IconSize));
    m_message->setWordWrap(false);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon);
    layout->addWidget(m_message);
}

void CLoadingDlg::SetTexts(const QString& caption, const QString& message)
{
    setWindowTitle(caption);
    m_message->setText(QString(message).remove('\r'));
}
