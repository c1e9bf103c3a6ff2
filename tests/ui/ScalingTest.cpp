// Fitting the designed layout to the machine: with a font whose "0" is not
// 13 pixels high, every control's edges and font grow or shrink by the same
// ratio; at another screen density the window's font is scaled first.
#include "platform/Edit.h"
#include "platform/Label.h"
#include "tests/ui/ShownWindow.h"

#include <QFontMetrics>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

struct Designed {
    const char* name;
    int left, top, right, bottom;  // right and bottom only where the size is not the control's own
    int fontHeight;
};

// The designed layout; labels and edit fields size themselves, so only their
// left and top edges are given (right, bottom 0).
const Designed kDesigned[] = {
    {"Label1", 82, 255, 0, 0, -19},       {"Label2", 19, 348, 0, 0, -19},  {"Label3", 48, 225, 0, 0, -16},
    {"Image1", 16, 48, 297, 217, 0},      {"Label4", 12, 10, 0, 0, -16},   {"Edit1", 117, 251, 182, 0, -19},
    {"Button1", 48, 297, 265, 330, -19},  {"Edit2", 96, 345, 289, 0, -19}, {"Button2", 108, 393, 221, 442, -19},
    {"Button3", 201, 250, 242, 283, -19},
};

int Scaled(int value, int textHeight) { return static_cast<int>(std::lround(value * textHeight / 13.0)); }

platform::ScreenMetrics Metrics(int dpi, int textHeight, int* measuredPixelSize = nullptr) {
    platform::ScreenMetrics metrics;
    metrics.LogicalDpi = dpi;
    metrics.TextHeightOf = [=](const QFont& font) {
        if (measuredPixelSize != nullptr) *measuredPixelSize = font.pixelSize();
        return textHeight;
    };
    return metrics;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void edgesAndFontsFollowTheTextHeight_data() {
        QTest::addColumn<int>("textHeight");
        QTest::newRow("as designed") << 13;
        QTest::newRow("twice") << 26;
        QTest::newRow("smaller font") << 12;
        QTest::newRow("odd ratio") << 17;
    }
    void edgesAndFontsFollowTheTextHeight() {
        QFETCH(int, textHeight);
        const auto form = ShowForm1(Metrics(96, textHeight));
        for (const Designed& designed : kDesigned) {
            const QWidget* control = form->findChild<QWidget*>(designed.name);
            QVERIFY(control != nullptr);
            const QWidget& widget = *control;
            const QString where = QString::fromLatin1(designed.name);
            QVERIFY2(widget.x() == Scaled(designed.left, textHeight), qPrintable(where));
            QVERIFY2(widget.y() == Scaled(designed.top, textHeight), qPrintable(where));
            if (designed.right != 0)
                QVERIFY2(widget.x() + widget.width() == Scaled(designed.right, textHeight), qPrintable(where));
            if (designed.bottom != 0)
                QVERIFY2(widget.y() + widget.height() == Scaled(designed.bottom, textHeight), qPrintable(where));
            if (designed.fontHeight != 0) {
                QVERIFY2(widget.font().pixelSize() == -Scaled(designed.fontHeight, textHeight), qPrintable(where));
            }
            // Self-sizing controls follow their scaled font, not the scaled size.
            const QFontMetrics metrics(widget.font());
            if (qobject_cast<const platform::TEdit*>(control) != nullptr)
                QVERIFY2(widget.height() == metrics.height() + 8, qPrintable(where));
            if (qobject_cast<const platform::TLabel*>(control) != nullptr)
                QVERIFY2(widget.height() == metrics.height(), qPrintable(where));
        }
        // The window keeps its outer size.
        QCOMPARE(form->frameGeometry().size(), QSize(313, 489));
    }

    // At 144 dots per inch the window's 11-pixel font is measured at 17
    // pixels (11 * 144 / 96 = 16.5, rounded to nearest).
    void densityScalesTheWindowFontBeforeMeasuring() {
        int measuredPixelSize = 0;
        const auto form = ShowForm1(Metrics(144, 13, &measuredPixelSize));
        QCOMPARE(measuredPixelSize, 17);
        QCOMPARE(form->font().pixelSize(), 17);
        // The text height alone decides the controls' scale: 13 leaves them as designed.
        QCOMPARE(form->Button1->geometry(), QRect(48, 297, 217, 33));
    }

    // This machine's own font, measured for real: whatever it gives, the
    // controls keep the designed proportions relative to it.
    void realMeasurement() {
        const auto form = std::make_unique<TForm1>();
        const int textHeight = platform::ScreenMetrics::MeasureTextHeight(form->font());
        qInfo("text height of the window font here: %d (designed: 13)", textHeight);
        QVERIFY(textHeight > 0);
        QCOMPARE(form->Button1->x(), Scaled(48, textHeight));
        // The screen's metrics, and metrics made by hand, measure so too.
        for (const platform::ScreenMetrics& metrics :
             {platform::ScreenMetrics::OfPrimaryScreen(), platform::ScreenMetrics()}) {
            QVERIFY(metrics.TextHeightOf);
            QCOMPARE(metrics.TextHeightOf(form->font()), textHeight);
        }
    }
};

QTEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
