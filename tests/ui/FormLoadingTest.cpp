// A form built with CreateControl: each control's font, hint and size apply
// as they are set, before Loaded() and after it, also on a control created
// after Loaded().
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
    void controlsApplyAsSet() {
        platform::TForm form(DesignedMetrics());
        auto* label = form.CreateControl<platform::TLabel>(QStringLiteral("Label1"));
        label->SetFont(Font(-30));
        label->SetCaption(QStringLiteral("Wait"));
        label->SetHint(QStringLiteral("Hint"));
        label->SetShowHint(true);
        QCOMPARE(label->font().pixelSize(), 30);
        QVERIFY(!label->toolTip().isEmpty());
        QCOMPARE(label->height(), QFontMetrics(label->font()).height());
        form.Loaded();
        QCOMPARE(label->font().pixelSize(), 30);
    }

    // A control created after Loaded() applies its font and hint as they are set.
    void aControlCreatedAfterLoaded() {
        platform::TForm form(DesignedMetrics());
        auto* first = form.CreateControl<platform::TLabel>(QStringLiteral("Label1"));
        form.Loaded();
        auto* later = form.CreateControl<platform::TButton>(QStringLiteral("Button1"));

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
