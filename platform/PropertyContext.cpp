#include "platform/PropertyContext.h"

#include "platform/DescriptionError.h"
#include "platform/PublishedMembers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace platform {

void PropertyContext::Fail(const QString& problem) const { throw DescriptionError(where_ + QStringLiteral(": ") + problem); }

int PropertyContext::Int(const QJsonValue& value) const {
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        Fail(QStringLiteral("an integer is expected"));
    return static_cast<int>(number);
}

bool PropertyContext::Bool(const QJsonValue& value) const {
    if (!value.isBool()) Fail(QStringLiteral("true or false is expected"));
    return value.toBool();
}

QString PropertyContext::String(const QJsonValue& value) const {
    if (!value.isString()) Fail(QStringLiteral("a text is expected"));
    return value.toString();
}

QStringList PropertyContext::StringList(const QJsonValue& value) const {
    if (!value.isArray()) Fail(QStringLiteral("a list of texts is expected"));
    QStringList list;
    for (const QJsonValue item : value.toArray()) list.append(String(item));
    return list;
}

TColor PropertyContext::Color(const QJsonValue& value) const {
    const QString text = String(value);
    const std::optional<TColor> color = TColor::Parse(text);
    if (!color) Fail(QStringLiteral("unknown colour '%1'").arg(text));
    return *color;
}

TFont PropertyContext::Font(const QJsonValue& value, TFont base) const {
    if (!value.isObject()) Fail(QStringLiteral("a font object is expected"));
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const PropertyContext part(form_, members_, where_ + u'.' + it.key());
        if (it.key() == u"Name")
            base.Name = part.String(it.value());
        else if (it.key() == u"Height")
            base.Height = part.Int(it.value());
        else if (it.key() == u"Bold")
            base.Bold = part.Bool(it.value());
        else if (it.key() == u"Color")
            base.Color = part.Color(it.value());
        else
            Fail(QStringLiteral("TFont has no property '%1'").arg(it.key()));
    }
    return base;
}

std::unique_ptr<TJPEGImage> PropertyContext::Picture(const QJsonValue& value) const {
    if (!value.isObject()) Fail(QStringLiteral("a picture object is expected"));
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != u"Class" && it.key() != u"Resource")
            Fail(QStringLiteral("a picture has no property '%1'").arg(it.key()));
    const QString className = PropertyContext(form_, members_, where_ + QStringLiteral(".Class")).String(object.value(u"Class"));
    if (className != QLatin1String(TJPEGImage::ClassName))
        Fail(QStringLiteral("unknown picture class '%1'").arg(className));
    const QString resource = PropertyContext(form_, members_, where_ + QStringLiteral(".Resource")).String(object.value(u"Resource"));
    auto picture = std::make_unique<TJPEGImage>();
    try {
        picture->LoadFromResource(resource);
    } catch (const std::runtime_error& error) {
        Fail(QString::fromUtf8(error.what()));
    }
    return picture;
}

TNotifyEvent PropertyContext::NotifyHandler(const QJsonValue& value) const {
    const QString name = String(value);
    const PublishedMembers::HandlerEntry* handler = members_.FindHandler(name);
    if (handler == nullptr) Fail(QStringLiteral("%1 has no handler '%2'").arg(members_.ClassName(), name));
    if (!handler->bindNotify) Fail(QStringLiteral("the handler '%1' does not fit this event").arg(name));
    return handler->bindNotify(form_);
}

TKeyPressEvent PropertyContext::KeyPressHandler(const QJsonValue& value) const {
    const QString name = String(value);
    const PublishedMembers::HandlerEntry* handler = members_.FindHandler(name);
    if (handler == nullptr) Fail(QStringLiteral("%1 has no handler '%2'").arg(members_.ClassName(), name));
    if (!handler->bindKeyPress) Fail(QStringLiteral("the handler '%1' does not fit this event").arg(name));
    return handler->bindKeyPress(form_);
}

}  // namespace platform
