#include "platform/Color.h"

namespace platform {

QColor TColor::Resolve(const QPalette& palette) const {
    if (const auto* role = std::get_if<QPalette::ColorRole>(&value_)) return palette.color(*role);
    return std::get<QColor>(value_);
}

}  // namespace platform
