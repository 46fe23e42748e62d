// The dialogs that tell about a page: its properties, and its security.
#pragma once

#include "platform/engine/BrowserControl.h"
#include "platform/engine/DownloadControl.h"
#include "platform/engine/PageFacts.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;

class CPageInfoDlg : public QDialog
{
    Q_OBJECT

protected:
    CPageInfoDlg(const QString& caption, QWidget* parent);

    // An empty value makes no row.
    void AddFact(const QString& name, const QString& value);
    void AddConnection(const QString& address, SecurityLevel level);

    QFormLayout* m_rows;
};

class CPropertiesDlg : public CPageInfoDlg
{
    Q_OBJECT

public:
    CPropertiesDlg(const PageFacts& facts, SecurityLevel level, QWidget* parent);
};

class CSecurityDlg : public CPageInfoDlg
{
    Q_OBJECT

public:
    CSecurityDlg(const QString& address, SecurityLevel level, DownloadControl flags, QWidget* parent);

    DownloadControl Flags() const;

private:
    DownloadControl m_flags;
    QCheckBox* m_scripts;
    QCheckBox* m_plugIns;
};
