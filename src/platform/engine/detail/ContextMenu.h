// The menu of a right click in a page.
#pragma once

#include <QMenu>

class QWebEngineContextMenuRequest;
class QWebEnginePage;

class CContextMenu : public QMenu
{
    Q_OBJECT

public:
    CContextMenu(QWebEnginePage& page, const QWebEngineContextMenuRequest& request, QWidget* parent);

    // The click hit no link, picture, selection or field.
    bool IsAboutPage() const { return m_isAboutPage; }

Q_SIGNALS:
    void OpenLinkChosen(const QUrl& address, const QString& linkText);

private:
    bool m_isAboutPage;
};
