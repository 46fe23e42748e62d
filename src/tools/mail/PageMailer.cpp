#include "tools/mail/PageMailer.h"

#include "common/FileNames.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Programs.h"
#include "platform/engine/PageFiles.h"
#include "platform/kit/Dialogs.h"
#include "tools/mail/Mailto.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The desktop pastes the path into some mail programs' lists of quoted, comma-separated fields.
constexpr QChar UnsafeToPaste[] = {'\'', ','};

constexpr char FolderPrefix[] = "mail-";

bool IsSafeToPaste(const QString& path)
{
    return std::ranges::none_of(UnsafeToPaste, [&path](QChar unsafe) { return path.contains(unsafe); });
}

QString AttachmentName(QString title, const QString& extension)
{
    for (const QChar unsafe : UnsafeToPaste)
        title.replace(unsafe, '_');
    return MakeFileNameFromTitle(title) + extension;
}

} // namespace

// Attachments stay after the run, since a mail program may still be composing with them; one mailer is
// made in a run, at its first mail, and takes away those left by earlier runs.
CPageMailer::CPageMailer(QWidget* owner) : m_owner(owner)
{
    for (const FolderEntry& entry : ListFolder(Folders::Temporary()).value_or(QList<FolderEntry>())) {
        if (entry.isFolder && !entry.isSymLink && QFileInfo(entry.path).fileName().startsWith(FolderPrefix))
            DeleteDirectoryTree(entry.path);
    }
}

// Archives that are still being built must go before their folders.
CPageMailer::~CPageMailer()
{
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

void CPageMailer::SendPage(const CDocument& document, const QString& address, const QString& title)
{
    if (!CheckMailClient(m_owner))
        return;
    if (address.startsWith("file:")) {
        SendFile(QUrl(address).toLocalFile());
        return;
    }

    const QTemporaryDir* folder = NewFolder();
    if (!folder) {
        ShowMessage(m_owner, SendingFailedText());
        return;
    }
    const QString path = folder->filePath(AttachmentName(title, ".mht"));
    PageFiles::ReadArchive(document, this,
                           [this, path, wait = std::make_shared<CWaitCursor>()](
                               const std::optional<QByteArray>& archive) mutable {
                               wait.reset();
                               if (!archive || !CreateNewFile(path, *archive))
                                   PostMessage(m_owner, SendingFailedText());
                               else
                                   SendDocument(path);
                           });
}

const QTemporaryDir* CPageMailer::NewFolder()
{
    QTemporaryDir& folder = m_folders.emplace_back(Folders::Temporary() + '/' + FolderPrefix + "XXXXXX");
    folder.setAutoRemove(false);
    return folder.isValid() ? &folder : nullptr;
}

// The user's own file goes as it is, unless its path would break the mail program's command; then a copy
// under a clean name goes in its place.
void CPageMailer::SendFile(const QString& path)
{
    const QFileInfo file(path);
    if (IsSafeToPaste(path) || !file.isFile()) {
        SendDocument(path);
        return;
    }
    const QTemporaryDir* folder = NewFolder();
    const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    const QString copy =
        folder ? folder->filePath(AttachmentName(file.completeBaseName(), suffix)) : QString();
    if (copy.isEmpty() || !IsSafeToPaste(copy) || !QFile::copy(path, copy)) {
        PostMessage(m_owner, SendingFailedText());
        return;
    }
    SendDocument(copy);
}

void CPageMailer::SendDocument(const QString& path) const
{
    if (!QFileInfo(path).isFile())
        PostMessage(m_owner, SendingFailedText());
    else if (!Programs::ComposeMail(path))
        PostMessage(m_owner, QCoreApplication::translate("Mailto", "This function need MAPI"));
}
