/*
 * Checks two text helpers: SingleLine, which turns a text into one line without direction
 * controls, and ShowsNothing, which tells whether a text would look blank.
 */
#include "platform/kit/PlainText.h"
#include "support/Test.h"

class PlainTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        // Each break becomes a space of its own, so the pair \r\n gives two.
        QTest::newRow("breaks and tabs") << "a\r\nb\tc\u2028d"
                                         << "a  b c d";
        // Direction controls are dropped, with no space left in their place.
        QTest::newRow("override") << "\u202eRTL"
                                  << "RTL";
        QTest::newRow("embeddings") << "\u202aa\u202bb\u202cc\u202dd"
                                    << "abcd";
        QTest::newRow("isolates") << "\u2066a\u2067b\u2068c\u2069"
                                  << "abc";
        QTest::newRow("right-to-left words stay") << "\u05e9\u05dc\u05d5\u05dd"
                                                  << "\u05e9\u05dc\u05d5\u05dd";
    }

    void singleLine()
    {
        QFETCH(QString, text);
        QTEST(SingleLine(text), "line");
    }

    void showsNothing()
    {
        // The last text lies beyond U+FFFF, so it must be read by code points, not by single
        // QChars. Failures print hex because the texts themselves would be invisible.
        for (const QString& blank :
             {QString(), QString(" \t\r\n"), QString("\u200b\u200b\u200b"),
              QString("\u200e\u202e\u2066\ufeff\u00ad"), QString("\u3000\u00a0\u2028"),
              QString("\u3164\u2800\u0301"), QString::fromUcs4(U"\U000E0041\U000E007F")})
            QVERIFY2(ShowsNothing(blank), qPrintable(blank.toUtf8().toHex()));
        // One visible character is enough, even with zero-width ones or marks around it.
        for (const char* shown : {"a", "\u200b.", "\u05e9", "\U0001F600", "\u0915\u094d\u200d"})
            QVERIFY2(!ShowsNothing(QString::fromUtf8(shown)), shown);
    }
};

REGISTER_TEST(PlainTextTest);
#include "PlainTextTest.moc"
