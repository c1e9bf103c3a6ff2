#pragma once

// A tiny box-and-glue typesetter, just enough for the program's formula: runs
// of glyphs, rows, fractions, radicals with an optional index, superscripts and
// parentheses that grow with their contents. Coordinates are pixels, y grows
// downwards, and every box is measured from the left end of its baseline.

#include <QFont>
#include <QPointF>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

namespace formula {

// The measures that tie the parts of one formula together, in pixels.
struct Style {
    double em = 0;       // size of the font the style belongs to
    double rule = 1;     // thickness of fraction bars and vincula
    double axis = 0;     // height of the math axis (the middle of a minus sign) above the baseline
    double xHeight = 0;  // height of a lower-case x

    Style scaled(double factor) const;
};

class Box {
public:
    virtual ~Box() = default;
    double width() const { return width_; }
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double height() const { return ascent_ + descent_; }
    virtual void paint(QPainter& painter, QPointF baselineLeft) const = 0;

protected:
    double width_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
};

using BoxPtr = std::unique_ptr<Box>;

// Glyph outlines of the text; the box hugs the ink vertically, so radicals
// and bars sit at an even distance from what they cover.
BoxPtr Glyphs(const QString& text, const QFont& font);
BoxPtr Space(double width);
BoxPtr RowOf(std::vector<BoxPtr> items);
BoxPtr Fraction(BoxPtr numerator, BoxPtr denominator, const Style& style);
// index may be null (a square root).
BoxPtr Radical(BoxPtr radicand, BoxPtr index, const Style& style);
BoxPtr Superscript(BoxPtr base, BoxPtr exponent, const Style& style);
BoxPtr Parenthesized(BoxPtr body, const QFont& font, const Style& style);

template <typename... Boxes>
BoxPtr Row(Boxes&&... items) {
    std::vector<BoxPtr> list;
    (list.push_back(std::forward<Boxes>(items)), ...);
    return RowOf(std::move(list));
}

}  // namespace formula
