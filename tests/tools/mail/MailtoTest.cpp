/*
 * Checks the mail links built for sending a page and for an invitation, by parsing them as
 * addresses and comparing the decoded parts.
 */
#include "tools/mail/Mailto.h"
#include "support/Test.h"

#include <QUrlQuery>

class MailtoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkSubjects_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::newRow("title") << "http://h/p"
                               << "News"
                               << "News.htm";
        QTest::newRow("title that is a folder address") << "http://h/dir/"
                                                        << "http://h/dir/"
                                                        << "dir.htm";
        QTest::newRow("title that is a file address") << "http://h/"
                                                      << "file:///a/b:c"
                                                      << "b_c.htm";
        QTest::newRow("file page") << "file:///dir/p%20q.htm"
                                   << "p q"
                                   << "/dir/p q.htm";
    }

    void linkSubjects()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, subject);
        // Strict parsing rejects a badly escaped link as a whole, so the comparisons below fail on
        // it.
        const QUrlQuery mail(QUrl(LinkMail(address, title), QUrl::StrictMode));
        QCOMPARE(mail.queryItemValue("subject", QUrl::FullyDecoded), subject);
        const QString body = mail.queryItemValue("body", QUrl::FullyDecoded);
        // The address must survive one decoding unchanged, so the "%20" of the file row has to be
        // escaped once more in the link.
        QVERIFY(body.startsWith(address + "\r\n\r\n\r\n\r\n\r\nWayfarer Browser: "));
        QVERIFY(body.endsWith("Far Into Tomorrow.\r\nhttp://wayfarer.example/"));
    }

    void anInvitationWithoutLinksHasNoRecipient()
    {
        const QUrl mail(InvitationMail({}), QUrl::StrictMode);
        // The path of a mailto address is its recipient.
        QCOMPARE(mail.path(), "");
        QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
                 "Invitation to Wayfarer Browser");
    }
};

REGISTER_TEST(MailtoTest);
#include "MailtoTest.moc"
