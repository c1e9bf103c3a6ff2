// The floating-point environment the program starts with is the one it has
// after any sequence of successes and failures, through the window's
// commands and through the equation functions: every byte fegetenv returns
// that is state (x87 control and status words, tag word, MXCSR).
#include "equation/Equation.h"
#include "platform/Application.h"
#include "tests/support/BitPatterns.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/FloatingPointState.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/TestApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Step {
    const char* name;
    std::function<void(TForm1&)> run;
};

void Paste(TForm1& form, const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    form.Edit1->selectAll();
    form.Edit1->paste();
}

void PasteAndSolve(TForm1& form, const char* text) {
    Paste(form, text);
    if (*text == '\0') form.Edit1->clear();
    QTest::keyClick(form.Edit1, Qt::Key_Return);
}

template <typename F>
void Quietly(F f) {
    try {
        f();
    } catch (const equation::Exception&) {
    }
}

using test_support::FromBits;

void SolveQuietly(const char* text) {
    test_support::FakeSolveView view;
    view.xText = text;
    Quietly([&] { equation::Solve(view, ','); });
}

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        // The window's commands.
        {"solve typed 1",
         [](TForm1& f) {
             f.Edit1->selectAll();
             QTest::keyClicks(f.Edit1, "1");
             QTest::keyClick(f.Edit1, Qt::Key_Return);
         }},
        {"solve 0 (the notice)",
         [](TForm1& f) {
             f.Edit1->selectAll();
             QTest::keyClicks(f.Edit1, "0");
             f.Button1->click();
         }},
        {"solve 0,5 (answer 0)", [](TForm1& f) { PasteAndSolve(f, "0,5"); }},
        {"solve 0,001", [](TForm1& f) { PasteAndSolve(f, "0,001"); }},
        {"solve 99999", [](TForm1& f) { PasteAndSolve(f, "99999"); }},
        {"solve 1E-30 (large answer)", [](TForm1& f) { PasteAndSolve(f, "1E-30"); }},
        {"division by zero box", [](TForm1& f) { PasteAndSolve(f, "00"); }},
        {"invalid operation box", [](TForm1& f) { PasteAndSolve(f, "-1"); }},
        {"overflow box", [](TForm1& f) { PasteAndSolve(f, "2E308"); }},
        {"conversion box, empty", [](TForm1& f) { PasteAndSolve(f, ""); }},
        {"conversion box, letters", [](TForm1& f) { PasteAndSolve(f, "abc"); }},
        {"conversion box, beyond extended", [](TForm1& f) { PasteAndSolve(f, "9E999"); }},
        {"clear X", [](TForm1& f) { QTest::mouseClick(f.Button3, Qt::LeftButton); }},
        {"keys the filter refuses", [](TForm1& f) { QTest::keyClicks(f.Edit1, "aE +-,,"); }},
        {"locale settings read again",
         [](TForm1&) {
             QEvent e(QEvent::LocaleChange);
             QCoreApplication::sendEvent(qApp, &e);
         }},
#if EQUATION_HAS_EXTENDED
        // The equation functions of extended values, where long double holds
        // them (Equation.h), and the others.
        {"ParseNumber", [](TForm1&) { equation::ParseNumber("0,1", ','); }},
        {"ParseNumber refused", [](TForm1&) { Quietly([] { equation::ParseNumber("1,5", '.'); }); }},
        {"ParseNumber beyond extended", [](TForm1&) { Quietly([] { equation::ParseNumber("1E4999", ','); }); }},
        {"ParseNumber denormal", [](TForm1&) { equation::ParseNumber("1E-4940", ','); }},
        {"FormatNumber NaN, infinity, denormal, largest",
         [](TForm1&) {
             equation::FormatNumber(std::numeric_limits<long double>::quiet_NaN(), ',');
             equation::FormatNumber(-std::numeric_limits<long double>::infinity(), ',');
             equation::FormatNumber(std::numeric_limits<long double>::denorm_min(), ',');
             equation::FormatNumber(std::numeric_limits<long double>::max(), ',');
         }},
        {"FormatNumber invalid encodings",
         [](TForm1&) {
             equation::FormatNumber(FromBits(0x4000000000000000ull, 0x3FFF), ',');  // unnormal
             equation::FormatNumber(FromBits(0x8000000000003039ull, 0x0000), ',');  // pseudo-denormal
             equation::FormatNumber(FromBits(0, 0x7FFF), ',');                      // pseudo-infinity
         }},
        {"RaiseToPower overflow", [](TForm1&) { Quietly([] { equation::RaiseToPower(10.0L, 5000.0L); }); }},
        {"RaiseToPower of a NaN",
         [](TForm1&) { equation::RaiseToPower(std::numeric_limits<long double>::quiet_NaN(), 0.5L); }},
#endif
        {"EvaluateEquation", [](TForm1&) { equation::EvaluateEquation(0.25); }},
        {"EvaluateEquation failures",
         [](TForm1&) {
             Quietly([] { equation::EvaluateEquation(0.0); });
             Quietly([] { equation::EvaluateEquation(-1.0); });
             Quietly([] { equation::EvaluateEquation(1e-300); });
         }},
        {"Solve failures",
         [](TForm1&) {
             SolveQuietly("00");
             SolveQuietly("-1");
             SolveQuietly("2E308");
             SolveQuietly("x");
         }},
    };
    return steps;
}

}  // namespace

class FloatingPointEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = MakeTestApplication("eqsolver");
        form_ = std::make_unique<TForm1>();
        application_->SetMainForm(form_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        watcher_ = std::make_unique<ErrorBoxWatcher>();
        // As the event loop would start: Qt's own double arithmetic while
        // starting up has raised SSE flags (inexact), which are sticky.
        atStartUp_ = test_support::FloatingPointState::Current();
    }

    void cleanupTestCase() {
        watcher_.reset();
        application_->SetMainForm(nullptr);
        form_.reset();
        application_.reset();
    }

    void eachStep() {
        for (const Step& step : Steps()) {
            Quietly([&] { step.run(*form_); });
            Expect(step.name);
        }
        QVERIFY(!watcher_->Boxes().empty());  // the failures did reach the error box
    }

    // The steps again in a long sequence of random order.
    void anySequence() {
        std::mt19937 random(4932);
        for (int i = 0; i < 300; ++i) {
            const Step& step = Steps()[random() % Steps().size()];
            Quietly([&] { step.run(*form_); });
            Expect(step.name);
        }
    }

private:
    void Expect(const char* after) {
        const auto now = test_support::FloatingPointState::Current();
        QVERIFY2(now == atStartUp_,
                 qPrintable(QStringLiteral("after %1: %2 became %3")
                                .arg(QString::fromUtf8(after), QString::fromStdString(atStartUp_.Describe()),
                                     QString::fromStdString(now.Describe()))));
    }

    std::unique_ptr<platform::TApplication> application_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxWatcher> watcher_;
    test_support::FloatingPointState atStartUp_{};
};

QTEST_MAIN(FloatingPointEnvironmentTest)
#include "FloatingPointEnvironmentTest.moc"
