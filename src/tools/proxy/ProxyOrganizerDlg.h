// Edits the proxy list and the proxy settings. OK stores both; applying them is left to the caller.
#pragma once

#include "platform/kit/Dialogs.h"
#include "tools/proxy/ProxyListReader.h"

#include <QDialog>

#include <optional>

class CNumberEdit;
class CProxyRows;
class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QTableView;

class CProxyOrganizerDlg : public QDialog
{
    Q_OBJECT

public:
    // The list is taken from `list`, which outlives the dialog.
    CProxyOrganizerDlg(CProxyListReader& list, QWidget* parent);

    void accept() override;

private:
    void CreateLayout();
    QLayout* CreateListColumn();
    QWidget* CreateCurrentProxyGroup();
    QWidget* CreateRotationGroup();

    // A list may be large, so it is read on the reader's worker, and shown when it comes.
    void ReadList(const QString& importedPath = {});
    void ShowList(const CProxyListReader::Lines& proxies);
    void HoldForList(bool hold);

    void OnEnable();
    void OnImport();
    void OnListDblClk(const QModelIndex& row);
    void OnUpdateList();

    CProxyListReader& m_reader;
    int m_reading = 0;             // lists asked of the reader and not yet come
    bool m_acceptWhenRead = false; // OK waits for the list that it will write
    CProxyRows* m_rows;
    QTableView* m_list;
    QPushButton* m_update;
    QDialogButtonBox* m_buttons;
    QCheckBox* m_enable;
    QLineEdit* m_address;
    CNumberEdit* m_port;
    QCheckBox* m_rotate;
    CNumberEdit* m_seconds;
    std::optional<CWaitCursor> m_waitCursor; // while the list is downloaded
};
