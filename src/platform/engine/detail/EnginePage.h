// The engine's page, with the questions that a page can put to the user.
#pragma once

#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <QWebEnginePage>

class CScriptDialog;
class CSignInDlg;
class QDialog;

class CEnginePage : public QWebEnginePage
{
    Q_OBJECT

public:
    // `owner` is the widget over which the page's dialogs appear.
    explicit CEnginePage(QWidget& owner);

    // The page must not be deleted meanwhile. The engine waits for a dialog's answer with the page on the
    // stack, and it ends the process when a page goes whose PDF has been asked for but not begun.
    bool IsInUse() const { return !m_dialogs.isEmpty() || m_pdfJobs > 0; }

    void MakePdf(const QPageLayout& layout, const QPageRanges& ranges,
                 std::function<void(const QByteArray&)> done);
    static bool IsAnyMakingPdf();

    // Cancels the open dialogs and all later ones.
    void EndDialogs();
    bool IsClosing() const { return m_dialogsEnded; }

    // A page may ask about one download by itself. Once the user has answered, its further downloads are
    // refused until the user acts in it again, since a page that asks again and again would hold the window.
    bool TakeDownloadQuestion();
    void EndDownloadQuestion();
    void RefuseDownload();
    void AllowDownloadQuestion();

    // Shows `content` under the page's present address. It was made from `source`, which is remembered
    // until the page moves on.
    void ShowDecoded(const QByteArray& source, const QByteArray& content, const QString& type);
    const std::optional<QByteArray>& OriginalSource() const { return m_originalSource; }
    // Whether a history entry is such a copy. It covers the entry before it.
    bool IsDecodedCopy(const QUrl& entry) const;

    // The engine asks before it opens an address or hands it to the desktop. One that it refuses, such as
    // an unknown scheme that no click asked for, ends as a stopped load that nobody was asked about.
    bool WasAskedAbout(const QUrl& address) const { return address == m_lastAsked; }

    // Whether the document on show is the answer to a form, which loading again would send again.
    bool ShowsFormAnswer() const { return m_showsFormAnswer; }

Q_SIGNALS:
    void Reported(const QString& kind, const QJsonObject& details);
    void MixedContentSeen();
    void ScriptError(const QString& message, const QString& source, int line);
    void MessageShowing(const QString& text, bool& suppress);
    void DialogOpening();
    void DialogEnded(bool accepted);
    void PdfEnded();
    void Closing();
    // Once for each question, a moment after the first refusal.
    void DownloadsRefused(int count);

protected:
    void javaScriptAlert(const QUrl& origin, const QString& text) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& proposal,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& mimeTypes) override;

private:
    void WithdrawWebRtc();
    bool RunDialog(QDialog& dialog);
    bool RunScriptDialog(CScriptDialog& dialog);
    void SignIn(CSignInDlg& dialog, QAuthenticator& authenticator);

    QWidget& m_owner;
    QList<QDialog*> m_dialogs;
    std::optional<QByteArray> m_originalSource;
    bool m_decodedIsComing = false;
    // Of their addresses, which hold the whole content.
    QSet<QByteArray> m_decodedCopies;
    QUrl m_lastAsked;
    bool m_formAnswerIsComing = false;
    bool m_showsFormAnswer = false;
    bool m_dialogsEnded = false;
    int m_pdfJobs = 0;
    int m_scriptDialogCount = 0;
    bool m_scriptDialogsMuted = false;
    bool m_mayAskDownload = true;
    bool m_askingDownload = false;
    bool m_refusalTold = false;
    int m_refusedDownloads = 0;
    QTimer m_refusalNotice;
};
