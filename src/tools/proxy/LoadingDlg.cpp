#include "tools/proxy/LoadingDlg.h"

#include "platform/kit/PlainText.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

constexpr int IconSize = 32;

} // namespace

CLoadingDlg::CLoadingDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_caption(NewPlainLabel({})),
      m_message(NewPlainLabel({}))
{
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(IconSize));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setWordWrap(false);
    m_message->setWordWrap(false);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_caption);
    texts->addWidget(m_message);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts);

    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setLayout(row);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
}

void CLoadingDlg::SetTexts(const QString& caption, const QString& message)
{
    setWindowTitle(caption);
    m_caption->setText(caption);
    m_message->setText(QString(message).remove('\r'));
}

void CLoadingDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}
