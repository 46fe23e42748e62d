/*
 * Draws one pane and works out the width that it asks its layout for. Text and progress share the
 * same place: while m_percent holds a value the bar is painted, and SetText clears it again.
 * Setters that can change the wanted width call updateGeometry, so that the layout asks for
 * sizeHint anew.
 */
#include "platform/kit/StatusPane.h"

#include "platform/kit/Beat.h"
#include "platform/kit/PlainText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

namespace {

constexpr int IconSize = 16;
constexpr int Margin = 4;
constexpr int Whole = 100;
constexpr qsizetype LongestText = 1000;

} // namespace

CStatusPane::CStatusPane(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CStatusPane::SetIcon(const QIcon& icon)
{
    if (icon.cacheKey() == m_icon.cacheKey())
        return;
    m_icon = icon;
    updateGeometry();
    update();
}

void CStatusPane::SetText(const QString& text)
{
    // The text is cut before it is made one line, so even a huge text costs no more than 1000
    // characters of work there.
    const QString line = SingleLine(text.left(LongestText));
    // An unchanged text still has to be set while a progress bar stands in its place.
    if (line == m_text && !m_percent)
        return;
    // The old hint must be taken before m_text changes. A stretching pane has an ignored width
    // policy, so its text needs no new layout.
    const QSize hint = sizeHint();
    m_text = line;
    m_percent.reset();
    if (!m_stretches && sizeHint() != hint)
        updateGeometry();
    update();
}

void CStatusPane::SetTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void CStatusPane::SetWidth(int width)
{
    m_width = width;
    updateGeometry();
    update();
}

void CStatusPane::SetStretches()
{
    m_stretches = true;
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CStatusPane::SetProgress(int progress, int maximum)
{
    // 3 of 8 gives 3 * 100 / 8 = 37. The product is 64 bits wide because an int would overflow
    // from about 21 million on. A maximum of 0 or less counts as 0 percent.
    m_percent =
        maximum > 0 ? static_cast<int>(qint64(std::clamp(progress, 0, maximum)) * Whole / maximum) : 0;
    UpdateOnBeat(*this);
}

void CStatusPane::SetCompact(bool compact)
{
    if (std::exchange(m_compact, compact) == compact)
        return;
    updateGeometry();
    update();
}

int CStatusPane::TextRoom() const
{
    return width() - 2 * Margin - (m_icon.isNull() ? 0 : IconSize + Margin);
}

int CStatusPane::HintedWidth(bool compact) const
{
    // With an icon and a text 50 pixels wide, the full width is 4 + 20 + 51 + 4 = 79, for which
    // TextRoom gives back 51. Compact with m_width 1, it is 4 + 20 + 1 + 4 = 29.
    int width = Margin;
    if (!m_icon.isNull())
        width += IconSize + Margin;
    if (IsTextShown())
        width +=
            (compact ? m_width : std::max(m_width, fontMetrics().horizontalAdvance(m_text) + 1)) + Margin;
    return width;
}

QSize CStatusPane::sizeHint() const
{
    return {HintedWidth(m_compact), std::max(IconSize, fontMetrics().height()) + 2};
}

void CStatusPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect().adjusted(Margin, 0, -Margin, 0);
    if (!m_icon.isNull()) {
        m_icon.paint(&painter, QRect(area.left(), (height() - IconSize) / 2, IconSize, IconSize));
        area.setLeft(area.left() + IconSize + Margin);
    }
    if (m_percent) {
        PaintProgress(painter, area);
    } else if (IsTextShown()) {
        painter.setPen(m_textColor.isValid() ? m_textColor : palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignVCenter,
                         fontMetrics().elidedText(m_text, Qt::ElideRight, area.width()));
    }
}

void CStatusPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT DoubleClicked();
}

void CStatusPane::PaintProgress(QPainter& painter, const QRect& area) const
{
    QStyleOptionProgressBar bar;
    bar.initFrom(this);
    bar.state |= QStyle::State_Horizontal;
    bar.rect = area;
    bar.maximum = Whole;
    bar.progress = m_percent.value_or(0);
    bar.text = QString("%1%").arg(bar.progress);
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    style()->drawControl(QStyle::CE_ProgressBar, &bar, &painter, this);
}
