/*
 * Draws the SVG pictures of the resource folder through Icon() and through a plain QIcon on the
 * same file, and demands equal sizes and pixels for several modes and two scales. A name without a
 * picture must give a null icon.
 */
#include "platform/kit/Icons.h"
#include "support/Test.h"

#include <QDir>

class IconsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ours reads each picture once; what it draws must not differ from what Qt's engine draws from the file.
    void drawLikeQtsOwnEngine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::newRow("menu") << QSize(16, 16) << QIcon::Normal;
        QTest::newRow("toolbar, disabled") << QSize(24, 24) << QIcon::Disabled;
        QTest::newRow("window, active") << QSize(128, 128) << QIcon::Active;
        QTest::newRow("selected") << QSize(32, 32) << QIcon::Selected;
        // A box twice as wide as high shows whether both engines fit a picture into it in the same
        // way.
        QTest::newRow("not square") << QSize(40, 20) << QIcon::Normal;
    }

    void drawLikeQtsOwnEngine()
    {
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);
        const QStringList files = QDir(":/icons").entryList({"*.svg"});
        // With an empty listing the loop would run zero times and the test would pass without
        // comparing anything.
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const QIcon ours = Icon(QFileInfo(file).completeBaseName());
            const QIcon qts(":/icons/" + file);
            QCOMPARE(ours.isNull(), false);
            QCOMPARE(ours.actualSize(size, mode), qts.actualSize(size, mode));
            QCOMPARE(ours.availableSizes(mode), qts.availableSizes(mode));
            // At scale 2 a 16 by 16 request is for 32 by 32 device pixels, so a picture merely
            // enlarged from scale 1 would differ.
            for (const qreal scale : {1.0, 2.0}) {
                const QPixmap drawn = ours.pixmap(size, scale, mode);
                QCOMPARE(drawn.devicePixelRatio(), scale);
                QVERIFY2(drawn.toImage() == qts.pixmap(size, scale, mode).toImage(), qPrintable(file));
            }
        }
    }

    void unknownNameGivesNullIcon()
    {
        QVERIFY(Icon("no-such-icon").isNull());
        QVERIFY(Icon("no-such-icon").pixmap(16).isNull());
    }
};

REGISTER_TEST(IconsTest);
#include "IconsTest.moc"
