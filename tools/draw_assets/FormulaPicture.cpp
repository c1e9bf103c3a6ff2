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
        : roman(serifFont(em)),
          italic(serifFont(em, true)),
          scriptRoman(serifFont(std::lround(0.7 * em))),
          scriptItalic(serifFont(std::lround(0.7 * em), true)),
          tinyRoman(serifFont(std::lround(0.6 * em))) {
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

BoxPtr binaryOperator(const QString& sign, const Fonts& f) {
    const double gap = 4.0 / 18 * f.style.em;  // the medium space around + and −
    return row(space(gap), glyphs(sign, f.roman), space(gap));
}

// x/2 as a small stacked fraction.
BoxPtr halfOfX(const Fonts& f) {
    return fraction(glyphs(QStringLiteral("x"), f.scriptItalic), glyphs(QStringLiteral("2"), f.scriptRoman),
                    f.style.scaled(0.7));
}

BoxPtr numerator(const Fonts& f) {
    BoxPtr base = parenthesized(row(glyphs(QStringLiteral("x"), f.italic), binaryOperator(QStringLiteral("\u2212"), f),
                                    glyphs(QStringLiteral("0.5"), f.roman)),
                                f.roman, f.style);
    BoxPtr oneHalf = fraction(glyphs(QStringLiteral("1"), f.tinyRoman), glyphs(QStringLiteral("2"), f.tinyRoman),
                              f.style.scaled(0.6));
    return superscript(std::move(base), std::move(oneHalf), f.style);
}

BoxPtr denominator(const Fonts& f) {
    BoxPtr difference = parenthesized(
        row(glyphs(QStringLiteral("x"), f.italic), binaryOperator(QStringLiteral("\u2212"), f), halfOfX(f)), f.roman,
        f.style);
    BoxPtr sum =
        parenthesized(row(glyphs(QStringLiteral("x"), f.italic), binaryOperator(QStringLiteral("+"), f), halfOfX(f)),
                      f.roman, f.style);
    BoxPtr cubedSum = superscript(std::move(sum), glyphs(QStringLiteral("3"), f.scriptRoman), f.style);
    // A thin space keeps the two tall parentheses in the middle from running together.
    return radical(row(std::move(difference), space(f.style.em / 18), std::move(cubedSum)), nullptr, f.style);
}

BoxPtr equation(const Fonts& f) {
    return radical(fraction(numerator(f), denominator(f), f.style), glyphs(QStringLiteral("3"), f.tinyRoman), f.style);
}

}  // namespace

QImage drawFormulaPicture() {
    // The largest whole font size whose formula fits inside the margin.
    for (int em = 40; em >= 8; --em) {
        const Fonts fonts(em);
        const BoxPtr formula = equation(fonts);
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
