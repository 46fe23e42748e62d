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
        QTest::newRow("breaks and tabs") << "a\r\nb\tc\u2028d"
                                         << "a  b c d";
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
};

REGISTER_TEST(PlainTextTest);
#include "PlainTextTest.moc"
