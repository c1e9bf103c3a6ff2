// A colour of the description: either fixed or one of the system palette's roles.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>
#include <variant>

namespace platform {

class TColor {
public:
    TColor() = default;
    TColor(QColor fixed) : value_(fixed) {}
    TColor(QPalette::ColorRole role) : value_(role) {}

    // "#rrggbb" or "role:<QPalette::ColorRole name>", e.g. "role:WindowText".
    static std::optional<TColor> Parse(const QString& text);

    QColor Resolve(const QPalette& palette) const;
    bool operator==(const TColor&) const = default;

private:
    std::variant<QPalette::ColorRole, QColor> value_ = QPalette::WindowText;
};

}  // namespace platform
