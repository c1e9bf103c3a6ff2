#include "platform/DescriptionReader.h"

#include "platform/Control.h"
#include "platform/ControlClasses.h"
#include "platform/DescriptionError.h"
#include "platform/Form.h"
#include "platform/PublishedMembers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QWidget>
#include <initializer_list>

namespace platform {
namespace {

[[noreturn]] void Fail(const QString& where, const QString& problem) {
    throw DescriptionError(where + QStringLiteral(": ") + problem);
}

void RefuseUnknownKeys(const QJsonObject& object, std::initializer_list<const char*> known, const QString& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (const char* key : known) isKnown = isKnown || it.key() == QLatin1String(key);
        if (!isKnown) Fail(where, QStringLiteral("unknown entry '%1'").arg(it.key()));
    }
}

QString RequiredString(const QJsonObject& object, const char* key, const QString& where) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty()) Fail(where, QStringLiteral("'%1' is missing").arg(key));
    return value.toString();
}

QJsonObject OptionalObject(const QJsonObject& object, const char* key, const QString& where) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) return {};
    if (!value.isObject()) Fail(where, QStringLiteral("'%1' must be an object").arg(key));
    return value.toObject();
}

template <class Target>
void ApplyProperties(Target& target, const QString& className, const std::map<QString, PropertySetter<Target>>& setters,
                     const QJsonObject& properties, TForm& form, const PublishedMembers& members, const QString& where) {
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const auto setter = setters.find(it.key());
        if (setter == setters.end()) Fail(where, QStringLiteral("%1 has no property '%2'").arg(className, it.key()));
        setter->second(target, it.value(), PropertyContext(form, members, where + u'.' + it.key()));
    }
}

void ReadControl(TForm& form, const PublishedMembers& members, const QJsonObject& description,
                 const QString& formName, QSet<QString>& names) {
    const QString name = RequiredString(description, "Name", formName);
    const QString where = formName + u'.' + name;
    RefuseUnknownKeys(description, {"Class", "Name", "Properties"}, where);
    const QString className = RequiredString(description, "Class", where);
    const ControlClass* controlClass = FindControlClass(className);
    if (controlClass == nullptr) Fail(where, QStringLiteral("unknown control class '%1'").arg(className));
    const PublishedMembers::FieldEntry* field = members.FindField(name);
    if (field == nullptr) Fail(formName, QStringLiteral("%1 has no field '%2'").arg(members.ClassName(), name));
    if (names.contains(name)) Fail(where, QStringLiteral("a second control named '%1'").arg(name));
    names.insert(name);

    TControl* control = controlClass->create(form.Canvas());
    control->Widget().setObjectName(name);
    if (!field->assign(form, *control))
        Fail(where, QStringLiteral("the field '%1' holds a %2, not a %3").arg(name, field->className, className));
    control->SetFont(form.Font());  // a control starts with its form's font
    ApplyProperties(*control, className, controlClass->properties, OptionalObject(description, "Properties", where), form,
                    members, where);
}

}  // namespace

void ReadDescription(TForm& form, const PublishedMembers& members, const QByteArray& json) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        Fail(members.ClassName(), QStringLiteral("the description is not valid JSON (%1 at offset %2)")
                                      .arg(parseError.errorString())
                                      .arg(parseError.offset));
    if (!document.isObject()) Fail(members.ClassName(), QStringLiteral("the description is not a JSON object"));
    const QJsonObject root = document.object();

    const QString formName = RequiredString(root, "Name", members.ClassName());
    RefuseUnknownKeys(root, {"Class", "Name", "Properties", "Controls"}, formName);
    const QString className = RequiredString(root, "Class", formName);
    if (className != members.ClassName())
        Fail(formName, QStringLiteral("the description is of class %1, the form is a %2").arg(className, members.ClassName()));
    form.setObjectName(formName);
    ApplyProperties(form, className, FormProperties(), OptionalObject(root, "Properties", formName), form, members,
                    formName);

    const QJsonValue controls = root.value(QLatin1String("Controls"));
    if (!controls.isUndefined() && !controls.isArray()) Fail(formName, QStringLiteral("'Controls' must be a list"));
    QSet<QString> names;
    for (const QJsonValue control : controls.toArray()) {
        if (!control.isObject()) Fail(formName, QStringLiteral("every control must be an object"));
        ReadControl(form, members, control.toObject(), formName, names);
    }
    // A field left empty would only fail later, when a handler uses it.
    for (const PublishedMembers::FieldEntry& field : members.Fields())
        if (!field.isAssigned(form)) Fail(formName, QStringLiteral("no control for the field '%1'").arg(field.name));

    form.Loaded();
}

void ReadDescriptionResource(TForm& form, const PublishedMembers& members, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DescriptionError(QStringLiteral("%1: cannot open the description '%2'").arg(members.ClassName(), path));
    ReadDescription(form, members, file.readAll());
}

}  // namespace platform
