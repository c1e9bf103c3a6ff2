// The window's family as this machine has it, and the one line the program
// writes where fontconfig does not find it. ctest runs this once with the
// machine's fonts and once with a fontconfig setup that has none
// (EQSOLVER_TEST_NO_FONTS), where the stand-in is installed but not found.
#include "platform/Font.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

const QString kWindowFamily = QStringLiteral("MS Sans Serif");
const QString kStandIn = QStringLiteral("Liberation Sans");
// Where Debian 12's fonts-liberation2 and 13's fonts-liberation put the stand-in's regular face.
const QStringList kStandInFiles = {QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
                                   QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf")};

QString InstalledStandIn() {
    for (const QString& file : kStandInFiles)
        if (QFileInfo::exists(file)) return file;
    return {};
}

// What `run` writes to standard error.
QString StandardError(const std::function<void()>& run) {
    QTemporaryFile capture;
    if (!capture.open()) return QStringLiteral("(no temporary file)");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QFile written(capture.fileName());
    return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll()) : QString();
}

}  // namespace

class FontTest : public QObject {
    Q_OBJECT

private slots:
    // Said once per stand-in, however the window's family is spelt (first:
    // the first call says it).
    void missingFontSaidOnce() {
        if (!qEnvironmentVariableIsSet("EQSOLVER_TEST_NO_FONTS")) QSKIP("runs where fontconfig finds no font");
        const QString said = StandardError([] {
            for (const char* name : {"MS Sans Serif", "ms sans serif", "MS SANS SERIF", "MS Sans Serif"})
                platform::ResolveFontFamily(QString::fromLatin1(name));
        });
        const QString expected = QStringLiteral("test_platform_font: ") +
                                 platform::MissingFontMessage(kStandIn, kWindowFamily,
                                                              QStringLiteral("fonts-liberation2"), InstalledStandIn()) +
                                 u'\n';
        QCOMPARE(said, expected);
    }

    // The same family on every call, and one Qt can use.
    void sameFamilyOnEveryCall() {
        const QString first = platform::ResolveFontFamily(kWindowFamily);
        QVERIFY(!first.isEmpty());
        QCOMPARE(platform::ResolveFontFamily(kWindowFamily), first);
        QCOMPARE(platform::ResolveFontFamily(kWindowFamily), first);
        if (!qEnvironmentVariableIsSet("EQSOLVER_TEST_NO_FONTS") && QFontDatabase::hasFamily(kStandIn))
            QVERIFY(first == kWindowFamily || first == kStandIn);
    }

    // Where the package is not installed, which package brings the font;
    // where it is, that fontconfig's setup is the cause.
    void missingFontMessage_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("message");
        const QString start = QStringLiteral(
            "fontconfig does not find the font \"Liberation Sans\", which stands in for \"MS Sans Serif\", so the "
            "window's texts will not fit their controls; ");
        QTest::newRow("not installed") << QString() << start + "the package fonts-liberation2 provides it";
        QTest::newRow("installed, not found")
            << "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
            << start +
                   "its file /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf is there, but "
                   "fontconfig's configuration (FONTCONFIG_FILE, FONTCONFIG_PATH) does not look for fonts there";
    }
    void missingFontMessage() {
        QFETCH(QString, installed);
        QFETCH(QString, message);
        QCOMPARE(platform::MissingFontMessage(kStandIn, kWindowFamily, QStringLiteral("fonts-liberation2"), installed),
                 message);
    }
};

QTEST_MAIN(FontTest)
#include "FontTest.moc"
