// The mails that the browser offers to write, as "mailto:" addresses.
#pragma once

#include <QStringList>

class QWidget;

QString LinkMail(const QString& address, const QString& title);
QString CommentsMail();

// `links` are a page's "mailto:" links. Only their recipients are taken over, as many as fit into a mail
// address that a program can be handed; `leftOut` counts the others.
QString InvitationMail(const QStringList& links, qsizetype* leftOut = nullptr);
QString LeftOutRecipientsText(qsizetype count);

// Hands the address to the desktop's mail program. A failure is shown in a message.
void LaunchMailto(const QString& mailto, QWidget* parent);

// Says so in a message when there is none.
bool CheckMailClient(QWidget* parent);
QString SendingFailedText();
