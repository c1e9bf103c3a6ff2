// The window at a screen density other than 96 dots per inch, on a real X
// server whose Xft.dpi resource announces it (EQSOLVER_TEST_DPI tells which):
// the layout is scaled in the screen's real pixels from the measured text
// height of the scaled window font, the outer size stays, the picture is
// drawn pixel for pixel, and the window scrolls once the controls no longer
// fit. The expected figures are those of the stand-in font, Liberation Sans.
#include "platform/Font.h"
#include "platform/ScreenMetrics.h"
#include "tests/ui/TestApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

struct AtDensity {
    int dpi;
    int windowFontHeight;  // -11 scaled by dpi / 96
    int textHeight;        // the "0" of that font: ascent + descent
    QPoint edit1;          // Edit1's client position, (117, 251) * textHeight / 13
    int edit1FontHeight;   // -19 * textHeight / 13
    bool scrolls;          // the controls no longer fit the 313 x 489 window
};

// Liberation Sans: ascent 0.905 and descent 0.212 of the em, each rounded.
constexpr AtDensity kDensities[] = {
    {96, -11, 12, {108, 232}, -18, false},
    {120, -14, 16, {144, 309}, -23, true},
    {144, -17, 19, {171, 367}, -28, true},
    {192, -22, 25, {225, 483}, -37, true},
};

// Whether the view shows `control` as far as it can: whole along an axis
// where it fits, from its left or top edge where it is larger than the view.
bool Shown(const QScrollArea& area, const QWidget& control) {
    const QRect view = area.viewport()->rect();
    const QRect at(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    const auto along = [](int start, int length, int viewStart, int viewLength) {
        return length > viewLength ? start == viewStart
                                   : start >= viewStart && start + length <= viewStart + viewLength;
    };
    return along(at.x(), at.width(), view.x(), view.width()) && along(at.y(), at.height(), view.y(), view.height());
}

const AtDensity* ThisDensity() {
    const int dpi = qEnvironmentVariableIntValue("EQSOLVER_TEST_DPI");
    for (const AtDensity& density : kDensities)
        if (density.dpi == dpi) return &density;
    return nullptr;
}

}  // namespace

class DensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        density_ = ThisDensity();
        QVERIFY2(density_ != nullptr, "EQSOLVER_TEST_DPI names none of the densities tested");
        if (platform::ResolveFontFamily(QStringLiteral("MS Sans Serif")) != QLatin1String("Liberation Sans"))
            QSKIP("the figures are those of Liberation Sans (fonts-liberation2), which is not installed");
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()), density_->dpi);
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The outer size is known once the window manager has framed the window.
        QVERIFY(QTest::qWaitFor([&] { return form_->frameGeometry() != form_->geometry(); }));
    }

    void drawsInRealPixels() { QCOMPARE(form_->devicePixelRatioF(), 1.0); }

    void windowFontFollowsTheDensity() {
        QCOMPARE(-form_->font().pixelSize(), density_->windowFontHeight);
        QCOMPARE(platform::ScreenMetrics::MeasureTextHeight(form_->font()), density_->textHeight);
    }

    // The window fits itself to the frame once it knows it.
    void outerSizeStays() { QTRY_COMPARE(form_->frameGeometry().size(), QSize(313, 489)); }

    void controlsFollowTheTextHeight() {
        QCOMPARE(form_->Edit1->mapTo(form_->Canvas(), QPoint(0, 0)), density_->edit1);
        QCOMPARE(form_->Edit1->font().pixelSize(), -density_->edit1FontHeight);
    }

    void scrollsWhenTheControlsNoLongerFit() {
        const auto* area = form_->findChild<QScrollArea*>();
        QVERIFY(area != nullptr);
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), density_->scrolls);
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), density_->scrolls);
    }

    // The X field has the focus from the start, and the window shows it
    // whole, scrolled where the controls no longer fit.
    void focusedFieldInViewAtStart() {
        QTRY_VERIFY(form_->Edit1->hasFocus());
        const auto* area = form_->findChild<QScrollArea*>();
        QVERIFY(area != nullptr);
        const QWidget* view = area->viewport();
        QTRY_VERIFY2(view->rect().contains(QRect(form_->Edit1->mapTo(view, QPoint(0, 0)), form_->Edit1->size())),
                     qPrintable(QStringLiteral("the X field lies at %1, %2 (%3 x %4) in a view of %5 x %6")
                                    .arg(form_->Edit1->mapTo(view, QPoint(0, 0)).x())
                                    .arg(form_->Edit1->mapTo(view, QPoint(0, 0)).y())
                                    .arg(form_->Edit1->width())
                                    .arg(form_->Edit1->height())
                                    .arg(view->width())
                                    .arg(view->height())));
    }

    // Enter writes the answer below the X field: the window scrolls to it,
    // keeping the field in view (at 192 dpi the answer field is wider than
    // the view and shows from its left edge).
    void answerInViewAfterEnter() {
        QTRY_VERIFY(form_->Edit1->hasFocus());
        QTest::keyClicks(form_->Edit1, QStringLiteral("2"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QVERIFY(!form_->Edit2->text().isEmpty());
        const auto* area = form_->findChild<QScrollArea*>();
        QVERIFY(area != nullptr);
        QTRY_VERIFY(Shown(*area, *form_->Edit2));
        QVERIFY(Shown(*area, *form_->Edit1));
    }

    // What the screen shows where the picture control lies is the picture
    // itself, unscaled, cut off only by the control's edges.
    void pictureShowsPixelForPixel() {
        form_->resize(1000, 1000);  // room for all of it, whatever the density
        QVERIFY(QTest::qWaitFor([&] { return form_->width() == 1000; }));
        const QImage picture = form_->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize shown = picture.size().boundedTo(form_->Image1->size());
        const QPoint at = form_->Image1->mapToGlobal(QPoint(0, 0));
        const auto screen = [&] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, at.x(), at.y(), shown.width() + 1, shown.height() + 1)
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(screen().size(), shown + QSize(1, 1));
        const auto differing = [&] {
            const QImage onScreen = screen();
            int count = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) count += onScreen.pixel(x, y) != picture.pixel(x, y);
            return count;
        };
        // Until the resized window has been painted, the screen shows what was there before.
        QTRY_COMPARE(differing(), 0);
    }

private:
    const AtDensity* density_ = nullptr;
    std::unique_ptr<TForm1> form_;
};

int main(int argc, char** argv) {
    // As the program starts: the application object decides how Qt scales
    // before Qt's application exists.
    const auto application = MakeTestApplication("eqsolver");
    DensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DensityTest.moc"
