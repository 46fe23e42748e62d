// One pane of a status bar: an icon, and a text or a progress bar.
#pragma once

#include <QIcon>
#include <QWidget>

class CStatusPane : public QWidget
{
    Q_OBJECT

public:
    explicit CStatusPane(QWidget* parent = nullptr);

    void SetIcon(const QIcon& icon);

    // Shown as plain text on one line, in place of a progress bar if there was one.
    void SetText(const QString& text);
    const QString& Text() const { return m_text; }

    // An invalid colour stands for the usual one.
    void SetTextColor(const QColor& color);

    // The least room for the text, in pixels. With 0 the pane shows its icon alone.
    void SetWidth(int width);
    bool IsTextShown() const { return m_width != 0; }

    // The pane takes the room that the others leave, and cuts its text to that.
    void SetStretches();

    // A compact pane asks only for its least room, and cuts its text to that.
    void SetCompact(bool compact);
    bool IsCompact() const { return m_compact; }

    // What the pane asks for when it is not compact, and the room that its text now has.
    int FullWidth() const { return HintedWidth(false); }
    int TextRoom() const;

    void SetProgress(int progress, int maximum);

    QSize sizeHint() const override;

Q_SIGNALS:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int HintedWidth(bool compact) const;
    void PaintProgress(QPainter& painter, const QRect& area) const;

    QIcon m_icon;
    QString m_text;
    QColor m_textColor;
    int m_width = 1;
    bool m_stretches = false;
    bool m_compact = false;
    std::optional<int> m_percent;
};
