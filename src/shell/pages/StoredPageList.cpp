#include "shell/pages/StoredPageList.h"

#include "common/Settings.h"

QStringList StoredPageList::Load()
{
    const QByteArray stored = Profile::Read(Settings::LastVisit);
    const QString upToTerminator = QString::fromUtf8(stored.constData());
    return upToTerminator.split('\n', Qt::SkipEmptyParts);
}

void StoredPageList::Save(const QStringList& addressesInTabOrder)
{
    QByteArray stored(1, '\0');
    for (const QString& address : addressesInTabOrder)
        stored.prepend(address.toUtf8() + '\n');
    Profile::Write(Settings::LastVisit, stored);
}
