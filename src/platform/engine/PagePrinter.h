// Printing pages. It keeps the chosen printer and paper from one job to the next.
#pragma once

#include "platform/engine/Document.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QPageRanges;
class QPrinter;

class CPagePrinter : public QObject
{
    Q_OBJECT

public:
    // `window` owns the printer and its dialogs.
    explicit CPagePrinter(QWidget& window);
    ~CPagePrinter() override;

    bool SetUpPage();
    void Print(const CDocument& document);
    void Preview(const CDocument& document);

    // To be called before the window is deleted: a page that is being laid out must not go with it.
    static void WaitForLayouts();
    // Loads what the first preview would otherwise wait for on the interface thread. Best called on a
    // worker.
    static void LoadAhead();

private:
    void LayOut(const CDocument& document, const QPageRanges& ranges, QObject* context,
                std::function<void(const QByteArray& pdf)> done);
    void Output(const QByteArray& pdf);
    // False with the reason in `error`, which may be empty when the printer gives none.
    bool Paint(const QByteArray& pdf, QString& error);
    void ReportFailure(const QString& reason = {});
    void ShowLayingOut();
    void EndLayingOut();

    QWidget& m_window;
    std::unique_ptr<QPrinter> m_printer;
    quint64 m_job = 0;             // a layout of a stopped job is dropped
    QPointer<QWidget> m_layingOut; // its progress in the status bar, with a button that stops it
    QTimer m_layoutClock;
    int m_layoutSeconds = 0;
};
