// The main window as a Wayland client: built, shown and
// exposed by the compositor, X typed and solved, and the program ended by its
// Exit button with exit code 0. run_under_weston.sh provides the compositor.
#include "platform/Application.h"
#include "platform/Locale.h"
#include "platform/WaylandExit.h"
#include "tests/support/KnownAnswers.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Ends a loop that the Exit button failed to end, so that the test fails
// instead of hanging.
constexpr int kStillRunning = 3;
constexpr int kLoopBoundMs = 30000;

}  // namespace

class WaylandSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void solve_and_exit() {
        static char program[] = "eqsolver";
        static char* argv[] = {program, nullptr};
        static int argc = 1;
        platform::TApplication application(argc, argv);
        const auto form = std::make_unique<TForm1>();
        application.SetMainForm(form.get());

        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        QTest::keyClicks(form->Edit1, QStringLiteral("1"));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        // With the locale's separator.
        const char separator = platform::ReadDecimalSeparator();
        QCOMPARE(form->Edit2->text(), QString::fromStdString(test_support::AnswerFor("1", separator)));

        // The click lands inside the application's own event loop, which
        // Exit ends with the program's exit code.
        QTimer::singleShot(0, form.get(), [&] { QTest::mouseClick(form->Button2, Qt::LeftButton); });
        QTimer::singleShot(kLoopBoundMs, form.get(), [] { QCoreApplication::exit(kStillRunning); });
        QCOMPARE(application.Run(), 0);
        QVERIFY(!form->isVisible());
    }
};

// QTEST_MAIN's, but ended as the program ends, without Qt's Wayland teardown.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WaylandSmokeTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return platform::ExitBeforeWaylandTeardown(QTest::qExec(&test, argc, argv));
}

#include "WaylandSmokeTest.moc"
