#include "platform/Color.h"

#include <QMetaEnum>

namespace platform {

std::optional<TColor> TColor::Parse(const QString& text) {
    static const QString rolePrefix = QStringLiteral("role:");
    if (text.startsWith(rolePrefix)) {
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        bool ok = false;
        const int role = roles.keyToValue(text.mid(rolePrefix.size()).toLatin1().constData(), &ok);
        if (!ok || role < 0 || role >= QPalette::NColorRoles) return std::nullopt;
        return TColor(static_cast<QPalette::ColorRole>(role));
    }
    if (text.size() == 7 && text.startsWith(u'#')) {
        const QColor color = QColor::fromString(text);
        if (color.isValid()) return TColor(color);
    }
    return std::nullopt;
}

QColor TColor::Resolve(const QPalette& palette) const {
    if (const auto* role = std::get_if<QPalette::ColorRole>(&value_)) return palette.color(*role);
    return std::get<QColor>(value_);
}

}  // namespace platform
