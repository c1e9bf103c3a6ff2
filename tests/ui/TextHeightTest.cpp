// The text height the form scales its layout by, against the height Qt lays
// the text "0" out in (QFontMetrics::boundingRect): equal at every pixel
// size from 6 to 40 for the window's own family, the default one and up to
// 40 others spread over the installed families, so that it takes seconds on
// a desktop with thousands of fonts too. ctest runs it under each of
// fontconfig's hinting styles (EQSOLVER_TEST_HINTING names the one its
// configuration sets).
#include "platform/Font.h"
#include "platform/ScreenMetrics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>

namespace {

constexpr qsizetype kSampledFamilies = 40;

QStringList Families() {
    const QStringList installed = QFontDatabase::families();
    QStringList families{platform::ResolveFontFamily(QStringLiteral("MS Sans Serif")),
                         QGuiApplication::font().family()};
    const qsizetype step = std::max<qsizetype>(1, installed.size() / kSampledFamilies);
    for (qsizetype i = 0; i < installed.size(); i += step) families << installed[i];
    families.removeDuplicates();
    return families;
}

}  // namespace

class TextHeightTest : public QObject {
    Q_OBJECT

private slots:
    void asLaidOut() {
        if (QFontDatabase::families().isEmpty()) QSKIP("no fonts are installed");
        const QStringList families = Families();
        int cases = 0;
        int fromTheFace = 0;
        QStringList differing;
        for (const QString& family : families) {
            for (int pixels = 6; pixels <= 40; ++pixels) {
                QFont font(family);
                font.setPixelSize(pixels);
                const int laidOut = QFontMetrics(font).boundingRect(QStringLiteral("0")).height();
                const int measured = platform::ScreenMetrics::MeasureTextHeight(font);
                ++cases;
                if (QRawFont::fromFont(font).supportsCharacter(u'0')) ++fromTheFace;
                if (measured != laidOut)
                    differing << QStringLiteral("%1 %2 px: %3, laid out %4")
                                     .arg(family)
                                     .arg(pixels)
                                     .arg(measured)
                                     .arg(laidOut);
            }
        }
        qInfo("%d cases over %lld families, fontconfig hinting %s; %d measured by the face's own ascent and descent",
              cases, static_cast<long long>(families.size()), qgetenv("EQSOLVER_TEST_HINTING").constData(),
              fromTheFace);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u'\n')));
    }
};

QTEST_MAIN(TextHeightTest)
#include "TextHeightTest.moc"
