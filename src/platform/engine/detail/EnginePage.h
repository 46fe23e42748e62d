// The engine's page, with the questions that a page can put to the user.
#pragma once

#include <QJsonObject>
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

    // The engine waits for a dialog's answer with this page on the stack, so the page must not be deleted
    // while one is open.
    bool IsInDialog() const { return !m_dialogs.isEmpty(); }

    // Cancels the open dialogs and all later ones.
    void EndDialogs();

    // Shows `content` under the page's present address. It was made from `source`, which is remembered
    // until the page moves on.
    void ShowDecoded(const QByteArray& source, const QByteArray& content, const QString& type);
    const std::optional<QByteArray>& OriginalSource() const { return m_originalSource; }

Q_SIGNALS:
    void Reported(const QString& kind, const QJsonObject& details);
    void MixedContentSeen();
    void ScriptError(const QString& message, const QString& source, int line);
    void MessageShowing(const QString& text, bool& suppress);
    void DialogEnded(bool accepted);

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
    bool RunDialog(QDialog& dialog);
    bool RunScriptDialog(CScriptDialog& dialog);
    void SignIn(CSignInDlg& dialog, QAuthenticator& authenticator);

    QWidget& m_owner;
    QList<QDialog*> m_dialogs;
    std::optional<QByteArray> m_originalSource;
    bool m_decodedIsComing = false;
    bool m_dialogsEnded = false;
    int m_scriptDialogCount = 0;
    bool m_scriptDialogsMuted = false;
};
