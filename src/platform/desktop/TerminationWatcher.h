// Tells the program that the system wants it to end: by a signal, or because the user logs out.
#pragma once

#include "platform/desktop/FileDescriptor.h"

#include <QSocketNotifier>

class CTerminationWatcher : public QObject
{
    Q_OBJECT

public:
    CTerminationWatcher();
    ~CTerminationWatcher() override;

Q_SIGNALS:
    void TerminationRequested();

private:
    CFileDescriptor m_event;
    QSocketNotifier m_notifier;
};
