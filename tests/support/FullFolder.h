// A folder on a full disk, for tests of what a write leaves when it cannot finish.
#pragma once

#include "support/Test.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// A folder on a small file system that is full. It is mounted in the mount namespace of a helper process
// and reached through that process's root, so nothing stays mounted however the test ends.
class CFullFolder
{
public:
    // `files` are put there before the disk is filled.
    explicit CFullFolder(const QList<std::pair<QString, QByteArray>>& files = {})
    {
        const QString mountPoint = QDir::homePath() + "/full";
        QDir().mkpath(mountPoint);
        // A namespace of the user's own lets the test mount without being root, where the system allows it.
        m_helper.start("unshare",
                       {"--user", "--map-root-user", "--mount", "--propagation", "private", "sh", "-c",
                        R"(mount -t tmpfs -o size=64k tmpfs "$0" && echo mounted && read _)", mountPoint});
        if (!m_helper.waitForReadyRead(PatienceMs))
            return;
        m_path = QString("/proc/%1/root%2").arg(m_helper.processId()).arg(mountPoint);
        for (const auto& [name, content] : files) {
            if (QFile file(m_path + '/' + name);
                !file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return;
        }
        QFile filler(Filler());
        const QByteArray block(4096, 'x');
        constexpr int MostBlocks = 1000;
        for (int blocks = 0; filler.open(QIODevice::Append) && blocks < MostBlocks; ++blocks) {
            if (filler.write(block) != block.size() || !filler.flush())
                return;
            filler.close();
        }
        m_path.clear(); // the file system takes more than it should
    }

    ~CFullFolder()
    {
        m_helper.closeWriteChannel();
        m_helper.waitForFinished();
    }

    // Empty when no file system could be mounted.
    const QString& Path() const { return m_path; }
    void MakeRoom() const { QFile::remove(Filler()); }

private:
    QString Filler() const { return m_path + "/filler"; }

    QProcess m_helper;
    QString m_path;
};
