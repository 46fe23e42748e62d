// A page of the options sheet, and the running settings that the pages change.
#pragma once

#include "common/AddressCompletion.h"
#include "platform/desktop/Profile.h"
#include "platform/engine/DownloadControl.h"

#include <QWidget>

#include <functional>

class QCheckBox;

// A setting whose change has consequences that only the shell knows.
template <class T>
struct LiveOption
{
    T value;
    std::function<void(T)> change;

    void Set(T wanted) const
    {
        if (wanted != value)
            change(wanted);
    }
};

struct RunningOptions
{
    CCachedSetting<BoolSetting>& newWindowFollow;
    CCachedSetting<BoolSetting>& newWindowActive;
    CCachedSetting<BoolSetting>& newOnAddress;
    CCachedSetting<IntSetting>& startupType;
    AddressCompletion& completion;
    LiveOption<bool> silent;
    LiveOption<bool> killPopup;
    LiveOption<DownloadControl> downloadControl;
};

class COptionPage : public QWidget
{
public:
    virtual void OnOK() = 0;
    bool WasShown() const { return m_wasShown; }

protected:
    COptionPage(const QString& title, const RunningOptions& options);

    QCheckBox* AddCheckBox(const QString& text, bool checked);
    void showEvent(QShowEvent*) override { m_wasShown = true; }

    const RunningOptions& m_options;

private:
    bool m_wasShown = false;
};
