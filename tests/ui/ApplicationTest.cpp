// The application object's title rule, the locale's decimal separator and its
// re-reading, and the error box's text rule.
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "platform/Locale.h"
#include "tests/ui/LocaleEnvironment.h"
#include "tests/ui/TestApplication.h"

#include <QApplication>
#include <QTest>
#include <clocale>
#include <memory>
#include <optional>
#include <string>

using Env = std::optional<std::string>;
Q_DECLARE_METATYPE(Env)

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application_ = MakeTestApplication("/usr/local/bin/EQSOLVER.EXE"); }

    // From the file the system executed: argv[0], which whoever starts the
    // program chooses, says "EQSOLVER.EXE".
    void titleFromTheProgramFile() { QCOMPARE(application_->Title(), QStringLiteral("test_platform_application")); }

    void titleRule_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name stays") << "/usr/bin/eqsolver"
                                          << "eqsolver";
        QTest::newRow("upper case with extension") << "/mnt/c/PROGRA~1/EQSOLVER.EXE"
                                                   << "Eqsolver";
        QTest::newRow("cut at the first full stop") << "./eqsolver.tar.gz"
                                                    << "eqsolver";
        QTest::newRow("first letter kept as it is") << "eQSolver"
                                                    << "eqsolver";
        QTest::newRow("digits and letters") << "Run2ME.sh"
                                            << "Run2me";
        QTest::newRow("Cyrillic letters") << u"/opt/РЕШАТЕЛЬ.bin"_qs << u"Решатель"_qs;
        QTest::newRow("folder with full stops") << "/home/a.b/Solver"
                                                << "Solver";
        QTest::newRow("name that starts with a full stop") << "/tmp/.hidden"
                                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void titleRule() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(platform::ApplicationTitleFromPath(path), title);
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets a full stop") << "Floating point overflow"
                                                 << "Floating point overflow.";
        QTest::newRow("quote gets none (sorts before)") << "'x'"
                                                        << "'x'";
        QTest::newRow("full stop itself gets none") << "Done."
                                                    << "Done.";
        QTest::newRow("exclamation mark gets none") << "Stop!"
                                                    << "Stop!";
        QTest::newRow("hyphen gets none") << "a-"
                                          << "a-";
        QTest::newRow("slash sorts after") << "a/"
                                           << "a/.";
        QTest::newRow("digit sorts after") << "code 7"
                                           << "code 7.";
        QTest::newRow("Cyrillic letter") << u"нельзя"_qs << u"нельзя."_qs;
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::ErrorBoxText(message), shown);
    }

    // What the C library reports for these locales is the reference; a locale
    // this machine lacks is skipped.
    void decimalSeparator_data() {
        QTest::addColumn<Env>("lcAll");
        QTest::addColumn<Env>("lcNumeric");
        QTest::addColumn<Env>("lang");
        QTest::addColumn<QString>("needs");
        QTest::addColumn<char>("separator");
        const Env none;
        const Env ru = "ru_RU.UTF-8";
        const Env en = "en_US.UTF-8";
        QTest::newRow("LC_ALL comma") << ru << none << none << "ru_RU.UTF-8" << ',';
        QTest::newRow("LC_ALL full stop") << en << none << none << "en_US.UTF-8" << '.';
        QTest::newRow("C") << Env("C") << none << none << "C" << '.';
        QTest::newRow("LC_ALL wins over LC_NUMERIC") << en << ru << none << "ru_RU.UTF-8" << '.';
        QTest::newRow("LC_NUMERIC wins over LANG") << none << ru << en << "ru_RU.UTF-8" << ',';
        QTest::newRow("LANG alone") << none << none << ru << "ru_RU.UTF-8" << ',';
        QTest::newRow("nothing set") << none << none << none << "C" << '.';
        QTest::newRow("locale that cannot be loaded") << Env("xx_NOWHERE.UTF-8") << none << none << "C" << '.';
    }
    void decimalSeparator() {
        QFETCH(Env, lcAll);
        QFETCH(Env, lcNumeric);
        QFETCH(Env, lang);
        QFETCH(QString, needs);
        QFETCH(char, separator);
        if (!LocaleEnvironment::IsInstalled(needs.toStdString())) QSKIP("locale not installed");
        const LocaleEnvironment environment(lcAll, lcNumeric, lang);
        // The process's global locale, set to disagree, must not matter.
        const std::string global = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, separator == ',' ? "C" : "ru_RU.UTF-8");
        const char read = platform::ReadDecimalSeparator();
        std::setlocale(LC_NUMERIC, global.c_str());
        QCOMPARE(read, separator);
    }

    // The application reads the settings again when told they changed.
    void rereadOnLocaleChange() {
        for (const char* name : {"ru_RU.UTF-8", "en_US.UTF-8"})
            if (!LocaleEnvironment::IsInstalled(name)) QSKIP("locale not installed");
        {
            const LocaleEnvironment comma(std::string("ru_RU.UTF-8"), std::nullopt, std::nullopt);
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(qApp, &change);
            QCOMPARE(platform::LocaleDecimalSeparator(), ',');
        }
        const LocaleEnvironment fullStop(std::string("en_US.UTF-8"), std::nullopt, std::nullopt);
        QCOMPARE(platform::LocaleDecimalSeparator(), ',');  // not before the announcement
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(platform::LocaleDecimalSeparator(), '.');
    }

private:
    std::unique_ptr<platform::TApplication> application_;
};

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
