// A control's colour: either fixed or one of the system palette's roles, which
// follows the desktop's colour scheme.
#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

namespace platform {

class TColor {
public:
    TColor() = default;
    TColor(QColor fixed) : value_(fixed) {}
    TColor(QPalette::ColorRole role) : value_(role) {}

    QColor Resolve(const QPalette& palette) const;
    bool operator==(const TColor&) const = default;

private:
    std::variant<QPalette::ColorRole, QColor> value_ = QPalette::WindowText;
};

}  // namespace platform
