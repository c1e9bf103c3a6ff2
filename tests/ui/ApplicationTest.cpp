// The application object's title rule, the locale's decimal separator and its
// re-reading, the error box's text rule, and the box for a failure that is
// not the equation's own.
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "platform/Events.h"
#include "platform/Locale.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/LocaleEnvironment.h"
#include "tests/ui/TestApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <functional>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

using Env = std::optional<std::string>;
Q_DECLARE_METATYPE(Env)
using Failing = std::function<void()>;
Q_DECLARE_METATYPE(Failing)

namespace {

// A locale that localedef compiles from Debian's sources (package locales)
// into a folder of its own, which LOCPATH names while this lives. Problem()
// says why it could not be had.
class CompiledLocale {
public:
    CompiledLocale(const QString& source, const QString& charmap, const QString& name) {
        if (!folder_.isValid()) {
            problem_ = "no temporary folder for the locale";
            return;
        }
        QProcess localedef;
        // -c: a character set that lacks some of the locale's other
        // characters (its month names) still gives its separator.
        localedef.start("localedef", {"-c", "-i", source, "-f", charmap, folder_.filePath(name)});
        if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit) {
            problem_ = "localedef did not run (package libc-bin): " + localedef.errorString();
            return;
        }
        saved_ = qgetenv("LOCPATH");
        hadLocPath_ = qEnvironmentVariableIsSet("LOCPATH");
        qputenv("LOCPATH", folder_.path().toLocal8Bit());
        if (!LocaleEnvironment::IsInstalled(name.toStdString()))
            problem_ =
                QString("localedef did not compile %1 from %2 and the character set %3 (package locales): %4")
                    .arg(name, source, charmap, QString::fromLocal8Bit(localedef.readAllStandardError()).trimmed());
    }
    ~CompiledLocale() {
        if (hadLocPath_)
            qputenv("LOCPATH", saved_);
        else
            qunsetenv("LOCPATH");
    }
    CompiledLocale(const CompiledLocale&) = delete;
    CompiledLocale& operator=(const CompiledLocale&) = delete;

    QString Problem() const { return problem_; }

private:
    QTemporaryDir folder_;
    QString problem_;
    QByteArray saved_;
    bool hadLocPath_ = false;
};

}  // namespace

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
        QTest::newRow("Cyrillic letters") << u"/opt/РЕШАТЕЛЬ.bin"_s << u"Решатель"_s;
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
        QTest::newRow("Cyrillic letter") << u"нельзя"_s << u"нельзя."_s;
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::ErrorBoxText(message), shown);
    }

    // A failure that is not the equation's own (the C++ library's, the
    // platform's) reaches the error box through the application's handler
    // with its what() text, under the default failure text and under the
    // program's (FailureMessage, as the program installs it).
    void foreignFailureShowsItsWhat_data() {
        QTest::addColumn<bool>("programsText");
        QTest::addColumn<Failing>("failing");
        QTest::addColumn<QString>("shown");
        const Failing outOfMemory = [] { throw std::bad_alloc(); };
        const Failing platform = [] { throw std::runtime_error("The platform failed"); };
        const Failing cyrillic = [] { throw std::runtime_error("Сбой платформы"); };
        const QString badAlloc = QString::fromUtf8(std::bad_alloc().what()) + u'.';
        for (const bool programs : {false, true}) {
            const char* text = programs ? "the program's text" : "the default text";
            QTest::addRow("bad_alloc, %s", text) << programs << outOfMemory << badAlloc;
            QTest::addRow("runtime_error, %s", text) << programs << platform << "The platform failed.";
            QTest::addRow("Cyrillic what(), %s", text) << programs << cyrillic << u"Сбой платформы."_s;
        }
    }
    void foreignFailureShowsItsWhat() {
        QFETCH(bool, programsText);
        QFETCH(Failing, failing);
        QFETCH(QString, shown);
        application_->SetFailureText(programsText ? platform::TFailureText(FailureMessage) : platform::TFailureText());
        const ErrorBoxWatcher watcher;
        const bool ran = platform::RunHandlerShowingFailure(failing);
        application_->SetFailureText({});
        QVERIFY(!ran);
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        const SeenErrorBox& box = watcher.Boxes().front();
        QCOMPARE(box.title, application_->Title());
        QCOMPARE(box.text, shown);
        QCOMPARE(box.shownText, shown);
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

    // A separator that is no single ASCII byte is read as ".", as for a
    // locale that gives none, never as a part of a character: ps_AF's is
    // U+066B, ARABIC DECIMAL SEPARATOR, two bytes in UTF-8 and the one byte
    // 0xAE in the Iranian ISIRI 3342 character set; a locale of this test's
    // own has the euro sign, the first byte above ASCII (0x80) in CP1252. The
    // C library's own reading of each locale, compiled here, is the reference.
    void decimalSeparatorBeyondAscii_data() {
        QTest::addColumn<QString>("source");  // a locale's name, or its numbers' definition
        QTest::addColumn<QString>("charmap");
        QTest::addColumn<QByteArray>("cSeparator");
        QTest::newRow("two bytes (UTF-8)") << "ps_AF"
                                           << "UTF-8" << QByteArray("\xd9\xab");
        QTest::newRow("one byte above ASCII (ISIRI-3342)") << "ps_AF"
                                                           << "ISIRI-3342" << QByteArray("\xae");
        QTest::newRow("the first byte above ASCII (CP1252)")
            << EnUsWithDecimalPoint("<U20AC>") << "CP1252" << QByteArray("\x80");
    }
    void decimalSeparatorBeyondAscii() {
        QFETCH(QString, source);
        QFETCH(QString, charmap);
        QFETCH(QByteArray, cSeparator);
        const QTemporaryDir definitions;
        if (source.contains(u'\n')) {
            QFile definition(definitions.filePath("numbers"));
            QVERIFY(definition.open(QIODevice::WriteOnly) && definition.write(source.toUtf8()) > 0);
            source = definition.fileName();
        }
        const QString name = "xx_XX." + charmap;
        const CompiledLocale compiled(source, charmap, name);
        if (!compiled.Problem().isEmpty()) QSKIP(qPrintable(compiled.Problem()));
        const LocaleEnvironment environment(name.toStdString(), std::nullopt, std::nullopt);
        locale_t locale = newlocale(LC_NUMERIC_MASK, "", locale_t{});
        QVERIFY(locale != locale_t{});
        const QByteArray reference(nl_langinfo_l(RADIXCHAR, locale));
        freelocale(locale);
        QCOMPARE(reference, cSeparator);

        QCOMPARE(platform::ReadDecimalSeparator(), '.');
        platform::ReadLocaleSettings();
        QCOMPARE(platform::LocaleDecimalSeparator(), '.');
    }

    // A hint shows after 500 ms of rest and stays 2500 ms, and while one is
    // up another control's shows at once: the delays Qt's tool-tips read
    // from the style, for the window's controls (Qt's own: 700 and 2000 ms).
    void hintTiming() {
        const TForm1 form;
        for (QWidget* control : {static_cast<QWidget*>(form.Edit1), static_cast<QWidget*>(form.Button3)}) {
            QCOMPARE(control->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, control), 500);
            QCOMPARE(control->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, control), 2500);
            QCOMPARE(control->toolTipDuration(), 2500);
        }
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
        // Nor on the application's other announcements.
        for (const QEvent::Type other :
             {QEvent::LanguageChange, QEvent::ApplicationFontChange, QEvent::ApplicationPaletteChange,
              QEvent::KeyboardLayoutChange, QEvent::ThemeChange, QEvent::StyleChange}) {
            QEvent event(other);
            QCoreApplication::sendEvent(qApp, &event);
            QCOMPARE(platform::LocaleDecimalSeparator(), ',');
        }
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(platform::LocaleDecimalSeparator(), '.');
    }

private:
    // A locale's definition: en_US's, but for the decimal point.
    static QString EnUsWithDecimalPoint(const char* point) {
        QString definition;
        for (const char* category : {"LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_TIME", "LC_MESSAGES", "LC_PAPER",
                                     "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
            definition += QString("%1\ncopy \"en_US\"\nEND %1\n").arg(category);
        return definition +
               QString("LC_NUMERIC\ndecimal_point \"%1\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n")
                   .arg(point);
    }

    std::unique_ptr<platform::TApplication> application_;
};

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
