#include "MathBoxes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace formula {

Style Style::scaled(double factor) const {
    Style s = *this;
    s.em = em * factor;
    s.axis = axis * factor;
    s.xHeight = xHeight * factor;
    // Whole pixels, never thinner than one: a fractional bar is a grey smear.
    s.rule = std::max(1.0, std::round(rule * factor));
    return s;
}

namespace {

const QColor kInk = Qt::black;

// Bars and vincula are whole pixels thick; putting their edges on pixel
// boundaries keeps them sharp instead of a grey smear over two rows.
double SnapTop(double y) { return std::round(y); }

class GlyphBox final : public Box {
public:
    GlyphBox(const QString& text, const QFont& font) {
        path_.addText(0, 0, font, text);
        const QRectF ink = path_.boundingRect();
        // An italic letter leans past its advance; the overhang is kept so that a
        // following parenthesis or exponent does not touch it.
        width_ = std::max(QFontMetricsF(font).horizontalAdvance(text), ink.right());
        ascent_ = std::max(0.0, -ink.top());
        descent_ = std::max(0.0, ink.bottom());
    }
    void paint(QPainter& painter, QPointF at) const override { painter.fillPath(path_.translated(at), kInk); }

private:
    QPainterPath path_;
};

class SpaceBox final : public Box {
public:
    explicit SpaceBox(double width) { width_ = width; }
    void paint(QPainter&, QPointF) const override {}
};

class RowBox final : public Box {
public:
    explicit RowBox(std::vector<BoxPtr> items) : items_(std::move(items)) {
        for (const BoxPtr& item : items_) {
            width_ += item->width();
            ascent_ = std::max(ascent_, item->ascent());
            descent_ = std::max(descent_, item->descent());
        }
    }
    void paint(QPainter& painter, QPointF at) const override {
        for (const BoxPtr& item : items_) {
            item->paint(painter, at);
            at.rx() += item->width();
        }
    }

private:
    std::vector<BoxPtr> items_;
};

class FractionBox final : public Box {
public:
    FractionBox(BoxPtr numerator, BoxPtr denominator, const Style& style)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)), rule_(style.rule) {
        const double overhang = 0.12 * style.em;  // the bar reaches a little past both parts
        const double gap = std::max(style.rule, 0.12 * style.em);
        width_ = std::max(numerator_->width(), denominator_->width()) + 2 * overhang;
        barTop_ = -style.axis - rule_ / 2;
        numeratorBaseline_ = barTop_ - gap - numerator_->descent();
        denominatorBaseline_ = barTop_ + rule_ + gap + denominator_->ascent();
        ascent_ = numerator_->ascent() - numeratorBaseline_;
        descent_ = denominatorBaseline_ + denominator_->descent();
    }
    void paint(QPainter& painter, QPointF at) const override {
        painter.fillRect(QRectF(at.x(), SnapTop(at.y() + barTop_), width_, rule_), kInk);
        numerator_->paint(painter, at + QPointF((width_ - numerator_->width()) / 2, numeratorBaseline_));
        denominator_->paint(painter, at + QPointF((width_ - denominator_->width()) / 2, denominatorBaseline_));
    }

private:
    BoxPtr numerator_;
    BoxPtr denominator_;
    double rule_;
    double barTop_ = 0;
    double numeratorBaseline_ = 0;
    double denominatorBaseline_ = 0;
};

// The sign is drawn as a hand-set radical: a short rising tick, a heavy
// stroke down to below the radicand, a thin stroke up to the vinculum, and the
// vinculum itself over the whole radicand. The heavy stroke keeps one size and
// the thin one grows steeper as the radicand grows taller.
class RadicalBox final : public Box {
public:
    RadicalBox(BoxPtr radicand, BoxPtr index, const Style& style)
        : radicand_(std::move(radicand)), index_(std::move(index)), rule_(style.rule) {
        const double em = style.em;
        const double clearance = rule_ + style.xHeight / 4;
        vinculumTop_ = -(radicand_->ascent() + clearance + rule_);
        bottom_ = radicand_->descent() + 0.06 * em;
        const double span = bottom_ - vinculumTop_;

        const double heavyDrop = std::min(0.55 * em, 0.45 * span);
        const double heavyRun = 0.22 * em;
        const double tickRun = 0.14 * em;
        const double riseRun = 0.3 * em + 0.04 * span;

        double left = 0;
        if (index_) {
            // The index sits in the crook above the heavy stroke, just left of the
            // thin stroke; if it is wider than the crook the sign moves right.
            const double indexBottom = bottom_ - heavyDrop - 0.3 * em;
            const double strokeX = tickRun + heavyRun + riseRun * (bottom_ - indexBottom) / span;
            indexOrigin_ = QPointF(strokeX - 0.06 * em - index_->width(), indexBottom - index_->descent());
            left = std::max(0.0, -indexOrigin_.x());
            indexOrigin_.rx() += left;
        }
        tickStart_ = QPointF(left + rule_, bottom_ - heavyDrop + 0.1 * em);
        knee_ = QPointF(left + tickRun, bottom_ - heavyDrop);
        foot_ = QPointF(knee_.x() + heavyRun, bottom_);
        shoulderX_ = foot_.x() + riseRun;
        radicandX_ = shoulderX_ + 0.1 * em;
        width_ = radicandX_ + radicand_->width() + 0.08 * em;
        heavyWidth_ = std::max(2.2 * rule_, 0.09 * em);

        ascent_ = -vinculumTop_;
        descent_ = bottom_;
        if (index_) ascent_ = std::max(ascent_, index_->ascent() - indexOrigin_.y());
    }

    void paint(QPainter& painter, QPointF at) const override {
        const double vinculumY = SnapTop(at.y() + vinculumTop_) + rule_ / 2 - at.y();
        auto p = [&](double x, double y) { return at + QPointF(x, y); };

        // The heavy stroke is a quadrilateral cut level at both ends, thick at the
        // knee and as thin as the rising stroke at the foot, where the two meet.
        QPolygonF heavy;
        heavy << p(knee_.x() - heavyWidth_ / 2, knee_.y()) << p(knee_.x() + heavyWidth_ / 2, knee_.y())
              << p(foot_.x() + rule_ / 2, foot_.y()) << p(foot_.x() - rule_ / 2, foot_.y());
        QPainterPath tick;
        tick.moveTo(at + tickStart_);
        tick.lineTo(p(knee_.x() - heavyWidth_ / 4, knee_.y()));
        QPainterPath thin;
        thin.moveTo(at + foot_);
        thin.lineTo(p(shoulderX_, vinculumY));
        thin.lineTo(p(width_, vinculumY));

        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawPolygon(heavy);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kInk, 1.2 * rule_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.setPen(QPen(kInk, rule_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(thin);
        painter.restore();

        radicand_->paint(painter, p(radicandX_, 0));
        if (index_) index_->paint(painter, at + indexOrigin_);
    }

private:
    BoxPtr radicand_;
    BoxPtr index_;
    double rule_;
    double vinculumTop_ = 0;
    double bottom_ = 0;
    double shoulderX_ = 0;
    double radicandX_ = 0;
    double heavyWidth_ = 0;
    QPointF tickStart_;
    QPointF knee_;
    QPointF foot_;
    QPointF indexOrigin_;
};

class SuperscriptBox final : public Box {
public:
    SuperscriptBox(BoxPtr base, BoxPtr exponent, const Style& style)
        : base_(std::move(base)), exponent_(std::move(exponent)) {
        // Raised by at least a fixed amount, hung from the top of a tall base, and
        // never so low that its own lower half dips towards the baseline.
        raise_ =
            std::max({0.42 * style.em, base_->ascent() - 0.3 * style.em, exponent_->descent() + style.xHeight / 4});
        kern_ = 0.04 * style.em;
        width_ = base_->width() + kern_ + exponent_->width();
        ascent_ = std::max(base_->ascent(), raise_ + exponent_->ascent());
        descent_ = std::max(base_->descent(), exponent_->descent() - raise_);
    }
    void paint(QPainter& painter, QPointF at) const override {
        base_->paint(painter, at);
        exponent_->paint(painter, at + QPointF(base_->width() + kern_, -raise_));
    }

private:
    BoxPtr base_;
    BoxPtr exponent_;
    double raise_ = 0;
    double kern_ = 0;
};

// The font's own parentheses; when the contents are taller than they are,
// the glyphs are stretched vertically about the math axis, which keeps their
// stroke weight (a parenthesis is thick across, thin along its length).
class ParenthesesBox final : public Box {
public:
    ParenthesesBox(BoxPtr body, const QFont& font, const Style& style) : body_(std::move(body)) {
        open_.addText(0, 0, font, QStringLiteral("("));
        close_.addText(0, 0, font, QStringLiteral(")"));
        const QFontMetricsF metrics(font);
        openWidth_ = metrics.horizontalAdvance(QLatin1Char('('));
        closeWidth_ = metrics.horizontalAdvance(QLatin1Char(')'));

        const QRectF ink = open_.boundingRect();
        const double clearance = 0.08 * style.em;
        const double needAbove = body_->ascent() + clearance;
        const double needBelow = body_->descent() + clearance;
        if (needAbove > -ink.top() || needBelow > ink.bottom()) {
            const double half = std::max(needAbove - style.axis, needBelow + style.axis);
            const double factor = 2 * half / ink.height();
            QTransform stretch;
            stretch.translate(0, -style.axis);
            stretch.scale(1, factor);
            stretch.translate(0, -ink.center().y());
            open_ = stretch.map(open_);
            close_ = stretch.map(close_);
        }
        width_ = openWidth_ + body_->width() + closeWidth_;
        const QRectF stretched = open_.boundingRect();
        ascent_ = std::max(body_->ascent(), -stretched.top());
        descent_ = std::max(body_->descent(), stretched.bottom());
    }
    void paint(QPainter& painter, QPointF at) const override {
        painter.fillPath(open_.translated(at), kInk);
        body_->paint(painter, at + QPointF(openWidth_, 0));
        painter.fillPath(close_.translated(at + QPointF(openWidth_ + body_->width(), 0)), kInk);
    }

private:
    BoxPtr body_;
    QPainterPath open_;
    QPainterPath close_;
    double openWidth_ = 0;
    double closeWidth_ = 0;
};

}  // namespace

BoxPtr Glyphs(const QString& text, const QFont& font) { return std::make_unique<GlyphBox>(text, font); }
BoxPtr Space(double width) { return std::make_unique<SpaceBox>(width); }
BoxPtr RowOf(std::vector<BoxPtr> items) { return std::make_unique<RowBox>(std::move(items)); }
BoxPtr Fraction(BoxPtr numerator, BoxPtr denominator, const Style& style) {
    return std::make_unique<FractionBox>(std::move(numerator), std::move(denominator), style);
}
BoxPtr Radical(BoxPtr radicand, BoxPtr index, const Style& style) {
    return std::make_unique<RadicalBox>(std::move(radicand), std::move(index), style);
}
BoxPtr Superscript(BoxPtr base, BoxPtr exponent, const Style& style) {
    return std::make_unique<SuperscriptBox>(std::move(base), std::move(exponent), style);
}
BoxPtr Parenthesized(BoxPtr body, const QFont& font, const Style& style) {
    return std::make_unique<ParenthesesBox>(std::move(body), font, style);
}

}  // namespace formula
