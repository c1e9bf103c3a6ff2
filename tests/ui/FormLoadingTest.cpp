// A form built with CreateControl: until Loaded(), the controls' fonts, hints
// and sizes wait, so that each is applied once; from then on every change
// applies at once, also on a control created after Loaded().
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "tests/ui/ShownWindow.h"

#include <QFontMetrics>
#include <QTest>

namespace {

platform::TFont Font(int height) { return {.Height = height}; }

}  // namespace

class FormLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void controlsWaitForLoaded() {
        platform::TForm form(DesignedMetrics());
        auto* label = form.CreateControl<platform::TLabel>(QStringLiteral("Label1"));
        label->SetFont(Font(-30));
        label->SetCaption(QStringLiteral("Wait"));
        label->SetHint(QStringLiteral("Hint"));
        label->SetShowHint(true);
        QVERIFY(form.Loading());
        QVERIFY(label->font().pixelSize() != 30);
        QVERIFY(label->toolTip().isEmpty());

        form.Loaded();
        QVERIFY(!form.Loading());
        QCOMPARE(label->font().pixelSize(), 30);
        QVERIFY(!label->toolTip().isEmpty());
        QCOMPARE(label->height(), QFontMetrics(label->font()).height());
    }

    // A control created after Loaded() does not set the form loading again,
    // which would leave every later font and hint waiting for good.
    void aControlCreatedAfterLoadedLeavesTheFormLoaded() {
        platform::TForm form(DesignedMetrics());
        auto* first = form.CreateControl<platform::TLabel>(QStringLiteral("Label1"));
        form.Loaded();
        auto* later = form.CreateControl<platform::TButton>(QStringLiteral("Button1"));
        QVERIFY(!form.Loading());

        later->SetFont(Font(-25));
        later->SetHint(QStringLiteral("Later"));
        later->SetShowHint(true);
        QCOMPARE(later->font().pixelSize(), 25);
        QVERIFY(!later->toolTip().isEmpty());
        first->SetFont(Font(-27));
        first->SetCaption(QStringLiteral("A longer caption"));
        QCOMPARE(first->font().pixelSize(), 27);
        QVERIFY(first->width() >= QFontMetrics(first->font()).horizontalAdvance(first->Caption()));
    }
};

QTEST_MAIN(FormLoadingTest)
#include "FormLoadingTest.moc"
