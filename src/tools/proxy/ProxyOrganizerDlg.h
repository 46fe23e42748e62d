// Edits the proxy list and the proxy settings. OK stores both; applying them is left to the caller.
#pragma once

#include "platform/kit/Dialogs.h"

#include <QDialog>

#include <optional>

class CNumberEdit;
class QCheckBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CProxyOrganizerDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CProxyOrganizerDlg(QWidget* parent);

    void accept() override;

private:
    void CreateLayout();
    QLayout* CreateListColumn();
    QWidget* CreateCurrentProxyGroup();
    QWidget* CreateRotationGroup();

    void ShowList(const QStringList& proxies);
    QStringList ListedProxies() const;

    void OnEnable();
    void OnImport();
    void OnListDblClk(const QTreeWidgetItem* row);
    void OnUpdateList();

    QTreeWidget* m_list;
    QPushButton* m_update;
    QCheckBox* m_enable;
    QLineEdit* m_address;
    CNumberEdit* m_port;
    QCheckBox* m_rotate;
    CNumberEdit* m_seconds;
    std::optional<CWaitCursor> m_waitCursor; // while the list is downloaded
};
