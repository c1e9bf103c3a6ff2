// Where the window goes when it would not lie inside the screen's available
// area: moved just enough, and shrunk to the area where it is larger, along
// each axis on its own. The area need not start at 0, 0 (a panel on the left
// or at the top).
#include "platform/WindowPlacement.h"

#include <QTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void keptInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("kept");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("fits: unchanged") << QRect(367, 154, 313, 489) << screen << QRect(367, 154, 313, 489);
        QTest::newRow("past the right and lower edges: moved back")
            << QRect(367, 154, 313, 489) << QRect(0, 0, 600, 600) << QRect(287, 111, 313, 489);
        QTest::newRow("left of and above the area: moved in")
            << QRect(-50, -20, 313, 489) << QRect(30, 24, 994, 744) << QRect(30, 24, 313, 489);
        QTest::newRow("higher than the area: as high, at its top")
            << QRect(367, 154, 313, 489) << QRect(0, 0, 320, 240) << QRect(7, 0, 313, 240);
        QTest::newRow("wider and higher: the whole area")
            << QRect(367, 154, 313, 489) << QRect(0, 0, 200, 150) << QRect(0, 0, 200, 150);
        QTest::newRow("higher than an area below a panel")
            << QRect(367, 154, 313, 489) << QRect(0, 28, 512, 356) << QRect(199, 28, 313, 356);
        QTest::newRow("exactly the area") << QRect(5, 6, 100, 50) << QRect(0, 0, 100, 50) << QRect(0, 0, 100, 50);
    }
    void keptInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, kept);
        QCOMPARE(platform::KeptInside(frame, area), kept);
        QVERIFY(area.contains(platform::KeptInside(frame, area)));
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
