// Switches the process proxy, on command or by rotation, and keeps the profile in step.
#pragma once

#include <QPointer>
#include <QSet>
#include <QTimer>

class CProxyListReader;
class QMessageBox;

// For start-up, before the first page. False when the profile asks for a proxy that is not usable.
[[nodiscard]] bool ApplyStoredProxy();

class CProxySwitcher : public QObject
{
    Q_OBJECT

public:
    static constexpr auto SetFailedText = "Set Proxy Failed.";

    // Starts the rotation when the profile says so. Dialogs appear over `owner`, which owns this object.
    explicit CProxySwitcher(QWidget& owner);

    bool IsRotating() const { return m_rotationTimer.isActive(); }

    // Rotation needs the proxy to be on.
    bool CanRotate() const;

    // The proxies that the Proxies menu offers, numbered as ChooseFromList() takes them.
    const QStringList& ListedProxies() const;

    void ToggleProxy();
    void ToggleRotation();
    void ChooseFromList(int number);
    void Organize();
    void UpdateList();

Q_SIGNALS:
    // The proxy in force, or the rotation, may have changed.
    void Changed();

private:
    bool Apply(const QString& proxy);
    void RunRotation(bool run);
    void Rotate();
    void OnRotationFound(const QString& proxy, int position);
    void ReportRotationFailure(const QString& proxy);

    QWidget& m_owner;
    CProxyListReader* m_list;
    QTimer m_rotationTimer;
    bool m_rotationPending = false; // a rotation waits for the list
    QSet<QString> m_reportedProxies;
    QPointer<QMessageBox> m_failureMessage;
};
