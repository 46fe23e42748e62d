// The text control of the notes editor.
#pragma once

#include <QPlainTextEdit>

class CEditBoxCtrl : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CEditBoxCtrl(QWidget* parent = nullptr);

    // Far more than anyone types as notes. A larger file, or a longer line, is something else, and would
    // hold the window for a long time while it is laid out.
    static constexpr qint64 LargestFile = 4 << 20;
    static constexpr qsizetype LongestLine = 500'000;
    static bool CanShow(const QStringList& lines);
    static QString TooLargeText(const QString& path);

    // Every line gets a line end, the last one too. They must be fit to show.
    void SetLines(const QStringList& lines);
    // UTF-8 with the given line ends.
    QByteArray Content(QByteArrayView lineEnd = "\r\n") const;
    // Whether a content fits what the editor shows when it starts.
    static bool FitsToShow(const QByteArray& content);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void WrapUnlessLong(const QStringList& lines);
    void OnSaveAs();
    void OnOpen();
};
