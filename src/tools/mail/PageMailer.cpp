#include "tools/mail/PageMailer.h"

#include "common/FileNames.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Programs.h"
#include "platform/engine/ArchiveBuilder.h"
#include "platform/kit/Dialogs.h"
#include "tools/mail/Mailto.h"

namespace {

// The desktop pastes the name into some mail programs' lists of quoted, comma-separated fields.
QString AttachmentName(QString title)
{
    return MakeFileNameFromTitle(title.replace('\'', '_').replace(',', '_')) + ".mht";
}

} // namespace

CPageMailer::CPageMailer(QWidget* owner) : m_owner(owner) {}

// Archives that are still being built must go before their folders.
CPageMailer::~CPageMailer()
{
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

void CPageMailer::SendPage(const QString& address, const QString& title)
{
    if (!CheckMailClient(m_owner))
        return;
    if (address.startsWith("file:")) {
        SendDocument(QUrl(address).toLocalFile());
        return;
    }

    const QTemporaryDir& folder = m_folders.emplace_back(Folders::Temporary() + "/mail-XXXXXX");
    if (!folder.isValid()) {
        ShowMessage(m_owner, SendingFailedText());
        return;
    }
    const QString path = folder.filePath(AttachmentName(title));
    auto* builder = new CArchiveBuilder(this);
    builder->Build(address, path,
                   [this, builder, path, wait = std::make_shared<CWaitCursor>()](bool) mutable {
                       wait.reset();
                       builder->deleteLater();
                       SendDocument(path);
                   });
}

void CPageMailer::SendDocument(const QString& path) const
{
    if (!QFileInfo(path).isFile())
        PostMessage(m_owner, SendingFailedText());
    else if (!Programs::ComposeMail(path))
        PostMessage(m_owner, "This function need MAPI");
}
