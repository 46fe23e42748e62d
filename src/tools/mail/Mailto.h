// The mails that the browser offers to write, as "mailto:" addresses.
#pragma once

#include <QStringList>

class QWidget;

QString LinkMail(const QString& address, const QString& title);
QString CommentsMail();

// `links` are a page's "mailto:" links. Only their recipients are taken over.
QString InvitationMail(const QStringList& links);

// Hands the address to the desktop's mail program. A failure is shown in a message.
void LaunchMailto(const QString& mailto, QWidget* parent);

// Says so in a message when there is none.
bool CheckMailClient(QWidget* parent);
QString SendingFailedText();
