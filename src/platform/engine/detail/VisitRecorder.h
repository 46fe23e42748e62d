// Enters what a browser control shows into the history.
#pragma once

#include "platform/kit/IntervalGate.h"

#include <QObject>

class CBrowserControl;

class CVisitRecorder : public QObject
{
public:
    // The control owns the recorder.
    explicit CVisitRecorder(CBrowserControl& control);

private:
    void OnArrival();
    void OnLocationChange();
    void OnTitleChange();
    void RecordTitle();
    QString Title() const;

    CBrowserControl& m_control;
    QString m_address; // of the visit that is on show; empty after a failure
    CIntervalGate m_titleWait;
};
