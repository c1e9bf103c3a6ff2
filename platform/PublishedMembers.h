// The fields and event handlers a form class makes known by name, so that its
// description can put the controls it creates into the fields and bind the
// controls' events to the handlers.
#pragma once

#include "platform/Events.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform {

class TControl;
class TForm;

class PublishedMembers {
public:
    struct FieldEntry {
        QString name;
        QString className;  // the control class the field holds
        // False when the control is not of the field's class.
        std::function<bool(TForm&, TControl&)> assign;
        std::function<bool(const TForm&)> isAssigned;
    };
    struct HandlerEntry {
        QString name;
        // Exactly one is set: the handler's kind of event.
        std::function<TNotifyEvent(TForm&)> bindNotify;
        std::function<TKeyPressEvent(TForm&)> bindKeyPress;
    };

    explicit PublishedMembers(QString className) : className_(std::move(className)) {}

    template <class Form, class Control>
    PublishedMembers& Field(const QString& name, Control* Form::*field) {
        fields_.push_back({name, QString::fromLatin1(Control::ClassName),
                           [field](TForm& form, TControl& control) {
                               auto* typed = dynamic_cast<Control*>(&control);
                               if (typed == nullptr) return false;
                               static_cast<Form&>(form).*field = typed;
                               return true;
                           },
                           [field](const TForm& form) { return static_cast<const Form&>(form).*field != nullptr; }});
        return *this;
    }

    template <class Form>
    PublishedMembers& Handler(const QString& name, void (Form::*method)(TControl*)) {
        handlers_.push_back({name,
                             [method](TForm& form) -> TNotifyEvent {
                                 Form* self = &static_cast<Form&>(form);
                                 return [self, method](TControl* sender) { (self->*method)(sender); };
                             },
                             nullptr});
        return *this;
    }

    template <class Form>
    PublishedMembers& Handler(const QString& name, void (Form::*method)(TControl*, char&)) {
        handlers_.push_back({name, nullptr, [method](TForm& form) -> TKeyPressEvent {
                                 Form* self = &static_cast<Form&>(form);
                                 return [self, method](TControl* sender, char& key) { (self->*method)(sender, key); };
                             }});
        return *this;
    }

    const QString& ClassName() const { return className_; }
    const std::vector<FieldEntry>& Fields() const { return fields_; }
    const FieldEntry* FindField(const QString& name) const;
    const HandlerEntry* FindHandler(const QString& name) const;

private:
    QString className_;
    std::vector<FieldEntry> fields_;
    std::vector<HandlerEntry> handlers_;
};

}  // namespace platform
