// The six pages of the options sheet.
#pragma once

#include <QThread>

#include <memory>
#include <vector>

#include "tools/dialogs/AnimPicture.h"
#include "tools/options/OptionPage.h"

#include <QButtonGroup>

class QLineEdit;

class COptionGeneral : public COptionPage
{
    Q_OBJECT

public:
    explicit COptionGeneral(const RunningOptions& options);
    void OnOK() override;

private:
    QCheckBox* m_follow;
    QCheckBox* m_active;
    QCheckBox* m_silent;
    QCheckBox* m_promptDragSaving;
    QCheckBox* m_cleanDialog;
};

class COptionDownload : public COptionPage
{
    Q_OBJECT

public:
    explicit COptionDownload(const RunningOptions& options);
    void OnOK() override;

private:
    DownloadControl m_flags;
};

class COptionFilt : public COptionPage
{
    Q_OBJECT

public:
    explicit COptionFilt(const RunningOptions& options);
    void OnOK() override;

private:
    QCheckBox* m_killPopup;
};

class COptionStartup : public COptionPage
{
    Q_OBJECT

public:
    explicit COptionStartup(const RunningOptions& options);
    void OnOK() override;

private:
    QButtonGroup m_modes;
};

class COptionAddress : public COptionPage
{
    Q_OBJECT

public:
    explicit COptionAddress(const RunningOptions& options);
    void OnOK() override;

private:
    QWidget* CreateCompletionGroup();

    AddressCompletion m_completion;
    QCheckBox* m_newOnAddress;
    QCheckBox* m_appendCompletion;
};

class COptionLogo : public COptionPage
{
    Q_OBJECT

public:
    explicit COptionLogo(const RunningOptions& options);
    // Waits for the pictures that are being decoded, which their limits keep short.
    ~COptionLogo() override;
    void OnOK() override;

private:
    void OnBrowse();
    // A large picture takes a second to decode: it is decoded on a worker, and the last asked is shown.
    void Preview(const QString& path, bool orOurs);

    QLineEdit* m_path;
    CAnimPicture* m_preview;
    std::vector<std::unique_ptr<QThread>> m_decoding;
    int m_previews = 0;
};
