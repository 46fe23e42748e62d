// Opens a new mail with a page attached.
#pragma once

#include "platform/engine/Document.h"

#include <QObject>
#include <QTemporaryDir>

#include <list>

// The mail program reads an attachment at a time of its own, so archives are kept while this lives.
class CPageMailer : public QObject
{
public:
    explicit CPageMailer(QWidget* owner);
    ~CPageMailer() override;

    // What the page holds now goes, as Save As keeps it: a page that never ends loading is not fetched anew.
    void SendPage(const CDocument& document, const QString& address, const QString& title);

private:
    const QTemporaryDir* NewFolder();
    void SendFile(const QString& path);
    void SendDocument(const QString& path) const;

    QWidget* m_owner;
    std::list<QTemporaryDir> m_folders;
};
