#include "FormulaPicture.h"

#include "MathBoxes.h"
#include "SerifFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace {

using namespace formula;

// White border kept around the ink. The sides are wider so that the ink also
// fits the picture's control when the window is laid out for a font one pixel
// shorter than designed (12/13 of 279 x 168 = 258 x 155, shown from the
// top-left).
constexpr int kMarginX = 22;
constexpr int kMarginY = 14;

// The fonts and measures of one formula at one main size. Sizes follow the
// usual display conventions: the radicand's fraction is in text size, the x/2
// inside it and the outer exponent in script size, the root index and the
// exponent's own 1/2 a little smaller still.
struct Fonts {
    explicit Fonts(int em)
        : roman(SerifFont(em)),
          italic(SerifFont(em, true)),
          scriptRoman(SerifFont(std::lround(0.7 * em))),
          scriptItalic(SerifFont(std::lround(0.7 * em), true)),
          tinyRoman(SerifFont(std::lround(0.6 * em))) {
        QPainterPath minus;
        minus.addText(0, 0, roman, QStringLiteral("\u2212"));
        QPainterPath x;
        x.addText(0, 0, roman, QStringLiteral("x"));
        style.em = em;
        style.axis = -minus.boundingRect().center().y();
        style.rule = std::max(1.0, std::round(minus.boundingRect().height()));
        style.xHeight = -x.boundingRect().top();
    }
    QFont roman, italic, scriptRoman, scriptItalic, tinyRoman;
    Style style;
};

BoxPtr BinaryOperator(const QString& sign, const Fonts& f) {
    const double gap = 4.0 / 18 * f.style.em;  // the medium space around + and −
    return Row(Space(gap), Glyphs(sign, f.roman), Space(gap));
}

// x/2 as a small stacked fraction.
BoxPtr HalfOfX(const Fonts& f) {
    return Fraction(Glyphs(QStringLiteral("x"), f.scriptItalic), Glyphs(QStringLiteral("2"), f.scriptRoman),
                    f.style.scaled(0.7));
}

BoxPtr Numerator(const Fonts& f) {
    BoxPtr base = Parenthesized(Row(Glyphs(QStringLiteral("x"), f.italic), BinaryOperator(QStringLiteral("\u2212"), f),
                                    Glyphs(QStringLiteral("0.5"), f.roman)),
                                f.roman, f.style);
    BoxPtr oneHalf = Fraction(Glyphs(QStringLiteral("1"), f.tinyRoman), Glyphs(QStringLiteral("2"), f.tinyRoman),
                              f.style.scaled(0.6));
    return Superscript(std::move(base), std::move(oneHalf), f.style);
}

BoxPtr Denominator(const Fonts& f) {
    BoxPtr difference = Parenthesized(Row(Glyphs(QStringLiteral("x"), f.italic),
                                          BinaryOperator(QStringLiteral("\u2212"), f), HalfOfX(f)),
                                      f.roman, f.style);
    BoxPtr sum =
        Parenthesized(Row(Glyphs(QStringLiteral("x"), f.italic), BinaryOperator(QStringLiteral("+"), f), HalfOfX(f)),
                      f.roman, f.style);
    BoxPtr cubedSum = Superscript(std::move(sum), Glyphs(QStringLiteral("3"), f.scriptRoman), f.style);
    // A thin space keeps the two tall parentheses in the middle from running together.
    return Radical(Row(std::move(difference), Space(f.style.em / 18), std::move(cubedSum)), nullptr, f.style);
}

BoxPtr Equation(const Fonts& f) {
    return Radical(Fraction(Numerator(f), Denominator(f), f.style), Glyphs(QStringLiteral("3"), f.tinyRoman), f.style);
}

}  // namespace

QImage DrawFormulaPicture() {
    // The largest whole font size whose formula fits inside the margin.
    for (int em = 40; em >= 8; --em) {
        const Fonts fonts(em);
        const BoxPtr formula = Equation(fonts);
        if (formula->width() > kFormulaWidth - 2 * kMarginX || formula->height() > kFormulaHeight - 2 * kMarginY) {
            continue;
        }
        QImage image(kFormulaWidth, kFormulaHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Whole-pixel origin: the bars and vincula are snapped relative to it.
        const QPointF origin(std::round((kFormulaWidth - formula->width()) / 2),
                             std::round((kFormulaHeight - formula->height()) / 2 + formula->ascent()));
        formula->paint(painter, origin);
        return image;
    }
    throw std::runtime_error("the formula does not fit the picture at any font size");
}
