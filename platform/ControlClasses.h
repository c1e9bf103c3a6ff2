// The classes a form description may name, each with the properties it may
// set, and the form's own properties.
#pragma once

#include "platform/PropertyContext.h"

#include <QJsonValue>
#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace platform {

class TControl;
class TForm;

template <class Target>
using PropertySetter = std::function<void(Target&, const QJsonValue&, const PropertyContext&)>;

struct ControlClass {
    QString name;
    // The new control is owned by `parent`.
    std::function<TControl*(QWidget* parent)> create;
    std::map<QString, PropertySetter<TControl>> properties;
};

// Null for a class the descriptions do not know.
const ControlClass* FindControlClass(const QString& name);

const std::map<QString, PropertySetter<TForm>>& FormProperties();

}  // namespace platform
