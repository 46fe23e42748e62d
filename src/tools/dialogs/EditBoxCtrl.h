// The text control of the notes editor.
#pragma once

#include <QPlainTextEdit>

class CEditBoxCtrl : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CEditBoxCtrl(QWidget* parent = nullptr);

    // Every line gets a line end, the last one too.
    void SetLines(const QStringList& lines);
    // UTF-8 with CR LF.
    QByteArray Content() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnSaveAs();
    void OnOpen();
};
