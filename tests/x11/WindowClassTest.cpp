// The window's class on X11 (WM_CLASS, by which a task bar groups windows and
// finds their icon) holds an instance name and a class however the program
// was started: here with an empty argv[0] (exec -a ""), where Qt would write
// none, the program file's name stands in for it.
#include "tests/ui/TestApplication.h"

#include <QProcess>
#include <QTest>
#include <QWidget>
#include <memory>

class WindowClassTest : public QObject {
    Q_OBJECT

private slots:
    void classWithoutProgramName() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QProcess xprop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        xprop.setProcessEnvironment(environment);
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_CLASS")});
        QVERIFY2(xprop.waitForFinished(30000) && xprop.exitCode() == 0, qPrintable(xprop.errorString()));
        // WM_CLASS(STRING) = "instance", "class"
        const QString said = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
        QCOMPARE(said, QStringLiteral("WM_CLASS(STRING) = \"test_x11_window_class\", \"test_x11_window_class\""));
    }
};

int main(int argc, char** argv) {
    const auto application = MakeTestApplication("");
    WindowClassTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowClassTest.moc"
