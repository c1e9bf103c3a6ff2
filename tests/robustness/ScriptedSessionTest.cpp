// A long session on the window, as a user's day might go: 1,000 solves of
// varying X texts, typed and pasted, 100 of them failing with an error box
// that is closed again, and 100 clears. Built with the sanitizers it runs
// under LeakSanitizer, which fails the test on any leak at exit; the session
// itself checks that nothing piles up (windows, children of the form) and
// that every command still does what it should at the end.
//
// Under valgrind (the valgrind_session target) the x87 is emulated with
// neither 80-bit precision nor exception flags, so answers and failures are
// not checked there: only memory errors and leaks are.
#include "equation/Equation.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "tests/support/FakeSolveView.h"
#include "tests/support/FloatingPointState.h"
#include "tests/support/KnownAnswers.h"
#include "tests/support/ZeroNotice.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/TestApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>
#include <random>

namespace {

constexpr int kSolves = 1000;
constexpr int kFailures = 100;  // among the solves
constexpr int kClears = 100;

// Texts Solve refuses, of every kind, each with the text its error box shows.
struct Refused {
    const char* text;
    const char* message;
};
const Refused kRefused[] = {
    {"", "'' is not a valid floating point value."},       {"00", "Floating point division by zero."},
    {"-1", "Invalid floating point operation."},           {"2E308", "Floating point overflow."},
    {"abc", "'abc' is not a valid floating point value."}, {"<b>", "'<b>' is not a valid floating point value."},
};

// The answer Solve gives for `xText` away from the window.
QString AnswerFor(const QString& xText) {
    test_support::FakeSolveView view;
    view.xText = xText.toStdString();
    equation::Solve(view, platform::LocaleDecimalSeparator());
    return QString::fromStdString(view.answer);
}

// Qt's offscreen platform warns about the size hints of every error box it
// shows: a hundred identical lines that would bury the test's own output.
void DropSizeHintWarnings() {
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
            previous(type, context, message);
        });
}

}  // namespace

class ScriptedSessionTest : public QObject {
    Q_OBJECT

private slots:
    void session() {
        const bool checkResults = !qEnvironmentVariableIsSet("EQSOLVER_UNDER_VALGRIND");
        DropSizeHintWarnings();
        auto application = MakeTestApplication("eqsolver");
        const auto startEnvironment = test_support::FloatingPointState::Current();
        auto form = std::make_unique<TForm1>();
        application->SetMainForm(form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        ErrorBoxWatcher watcher;

        const QString separator(QChar::fromLatin1(platform::LocaleDecimalSeparator()));
        // The key filter always types a comma: only a comma locale reads it.
        const bool commaLocale = separator == QStringLiteral(",");
        std::mt19937 random(20241222);  // the same session every run
        auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // A typeable X text: up to five digits, perhaps with a comma inside.
        auto typeable = [&] {
            QString text = QString::number(1 + pick(9));
            const int length = 1 + pick(5);
            while (text.size() < length) text += QString::number(pick(10));
            if (commaLocale && length > 2 && pick(2) == 0) text[1 + pick(length - 2)] = u',';
            return text;
        };

        // Once the session is under way, what exists then must be all there
        // is at the end: windows, and objects in the form.
        qsizetype topLevelWidgets = 0, formObjects = 0;
        int failures = 0, clears = 0;
        for (int solve = 0; solve < kSolves; ++solve) {
            if (solve == kSolves / 10) {
                topLevelWidgets = QApplication::topLevelWidgets().size();
                formObjects = form->findChildren<QObject*>().size();
            }
            const QString answerBefore = form->Edit2->text();
            const bool failing = solve % (kSolves / kFailures) == 7;
            const Refused refused = kRefused[pick(static_cast<int>(std::size(kRefused)))];
            const QString text = failing ? QString::fromUtf8(refused.text) : typeable();
            form->Edit1->selectAll();
            if (failing || solve % 3 == 0) {
                QGuiApplication::clipboard()->setText(text);
                form->Edit1->paste();
                if (text.isEmpty()) form->Edit1->clear();
            } else {
                QTest::keyClick(form->Edit1, Qt::Key_Backspace);
                QTest::keyClicks(form->Edit1, QString(text).replace(u',', u'.'));
            }
            QCOMPARE(form->Edit1->text(), text);
            if (solve % 2 == 0)
                QTest::keyClick(form->Edit1, Qt::Key_Return);
            else
                QTest::mouseClick(form->Button1, Qt::LeftButton);

            if (failing) ++failures;
            if (checkResults) {
                QCOMPARE(watcher.Boxes().size(), std::size_t(failing ? 1 : 0));
                if (failing) {
                    QCOMPARE(watcher.Boxes().front().text, QString::fromUtf8(refused.message));
                    QCOMPARE(form->Edit2->text(), answerBefore);
                } else {
                    QCOMPARE(form->Edit2->text(), AnswerFor(form->Edit1->text()));
                }
            }
            watcher.Clear();

            if (solve % (kSolves / kClears) == 3) {
                const QString answer = form->Edit2->text();
                QTest::mouseClick(form->Button3, Qt::LeftButton);
                ++clears;
                QCOMPARE(form->Edit1->text(), QString());
                QCOMPARE(form->Label3->text(), QString());
                QCOMPARE(form->Edit2->text(), answer);
            }
        }
        QCOMPARE(failures, kFailures);
        QCOMPARE(clears, kClears);

        // Nothing piled up: the boxes are gone, the form has its children.
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevelWidgets);
        QCOMPARE(form->findChildren<QObject*>().size(), formObjects);
        const auto endEnvironment = test_support::FloatingPointState::Current();
        QVERIFY2(endEnvironment == startEnvironment,
                 (startEnvironment.Describe() + " became " + endEnvironment.Describe()).c_str());

        // And the commands still work: the zero notice, Solve, Clear X, Exit.
        form->Button3->click();
        QTest::keyClicks(form->Edit1, "0");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(form->Label3->text(), test_support::ZeroNotice());
        if (checkResults)
            QCOMPARE(form->Edit2->text(),
                     QString::fromStdString(test_support::AnswerFor("1", platform::LocaleDecimalSeparator())));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(!form->isVisible());

        application->SetMainForm(nullptr);
        form.reset();
        application.reset();
    }
};

QTEST_MAIN(ScriptedSessionTest)
#include "ScriptedSessionTest.moc"
