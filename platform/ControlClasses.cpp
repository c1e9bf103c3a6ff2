#include "platform/ControlClasses.h"

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QJsonValue>
#include <array>

namespace platform {
namespace {

using Setters = std::map<QString, PropertySetter<TControl>>;

// A setter written for one control class, stored for any control.
template <class Control>
PropertySetter<TControl> For(std::function<void(Control&, const QJsonValue&, const PropertyContext&)> set) {
    return [set](TControl& control, const QJsonValue& value, const PropertyContext& context) {
        set(static_cast<Control&>(control), value, context);
    };
}

Setters PlaceAndHint() {
    return {
        {"Left", [](TControl& c, const QJsonValue& v, const PropertyContext& p) {
             c.SetBounds(p.Int(v), c.Top(), c.Width(), c.Height());
         }},
        {"Top", [](TControl& c, const QJsonValue& v, const PropertyContext& p) {
             c.SetBounds(c.Left(), p.Int(v), c.Width(), c.Height());
         }},
        {"Width", [](TControl& c, const QJsonValue& v, const PropertyContext& p) {
             c.SetBounds(c.Left(), c.Top(), p.Int(v), c.Height());
         }},
        {"Height", [](TControl& c, const QJsonValue& v, const PropertyContext& p) {
             c.SetBounds(c.Left(), c.Top(), c.Width(), p.Int(v));
         }},
        {"Hint", [](TControl& c, const QJsonValue& v, const PropertyContext& p) { c.SetHint(p.String(v)); }},
        {"ShowHint", [](TControl& c, const QJsonValue& v, const PropertyContext& p) { c.SetShowHint(p.Bool(v)); }},
    };
}

Setters TextControl() {
    Setters setters = PlaceAndHint();
    setters["Font"] = [](TControl& c, const QJsonValue& v, const PropertyContext& p) { c.SetFont(p.Font(v, c.Font())); };
    return setters;
}

Setters Focusable() {
    Setters setters = TextControl();
    setters["TabOrder"] = [](TControl& c, const QJsonValue& v, const PropertyContext& p) { c.SetTabOrder(p.Int(v)); };
    return setters;
}

ControlClass LabelClass() {
    Setters setters = TextControl();
    setters["Caption"] = For<TLabel>([](TLabel& c, const QJsonValue& v, const PropertyContext& p) { c.SetCaption(p.String(v)); });
    setters["AutoSize"] = For<TLabel>([](TLabel& c, const QJsonValue& v, const PropertyContext& p) { c.SetAutoSize(p.Bool(v)); });
    return {TLabel::ClassName, [](QWidget* parent) -> TControl* { return new TLabel(parent); }, std::move(setters)};
}

ControlClass EditClass() {
    Setters setters = Focusable();
    setters["Text"] = For<TEdit>([](TEdit& c, const QJsonValue& v, const PropertyContext& p) { c.SetText(p.String(v)); });
    setters["MaxLength"] = For<TEdit>([](TEdit& c, const QJsonValue& v, const PropertyContext& p) { c.SetMaxLength(p.Int(v)); });
    setters["ReadOnly"] = For<TEdit>([](TEdit& c, const QJsonValue& v, const PropertyContext& p) { c.SetReadOnly(p.Bool(v)); });
    setters["OnKeyPress"] = For<TEdit>([](TEdit& c, const QJsonValue& v, const PropertyContext& p) {
        c.SetOnKeyPress(p.KeyPressHandler(v));
    });
    return {TEdit::ClassName, [](QWidget* parent) -> TControl* { return new TEdit(parent); }, std::move(setters)};
}

ControlClass ButtonClass() {
    Setters setters = Focusable();
    setters["Caption"] = For<TButton>([](TButton& c, const QJsonValue& v, const PropertyContext& p) { c.SetCaption(p.String(v)); });
    setters["Default"] = For<TButton>([](TButton& c, const QJsonValue& v, const PropertyContext& p) { c.SetDefault(p.Bool(v)); });
    setters["OnClick"] = For<TButton>([](TButton& c, const QJsonValue& v, const PropertyContext& p) {
        c.OnClick = p.NotifyHandler(v);
    });
    return {TButton::ClassName, [](QWidget* parent) -> TControl* { return new TButton(parent); }, std::move(setters)};
}

ControlClass ImageClass() {
    Setters setters = PlaceAndHint();
    setters["Picture"] = For<TImage>([](TImage& c, const QJsonValue& v, const PropertyContext& p) { c.SetPicture(p.Picture(v)); });
    return {TImage::ClassName, [](QWidget* parent) -> TControl* { return new TImage(parent); }, std::move(setters)};
}

void SetBorderIcons(TForm& form, const QJsonValue& value, const PropertyContext& context) {
    bool systemMenu = false;
    bool minimize = false;
    bool maximize = false;
    for (const QString& icon : context.StringList(value)) {
        if (icon == u"SystemMenu")
            systemMenu = true;
        else if (icon == u"Minimize")
            minimize = true;
        else if (icon == u"Maximize")
            maximize = true;
        else
            context.Fail(QStringLiteral("unknown border icon '%1'").arg(icon));
    }
    form.SetBorderIcons(systemMenu, minimize, maximize);
}

}  // namespace

const ControlClass* FindControlClass(const QString& name) {
    static const std::array<ControlClass, 4> classes = {LabelClass(), EditClass(), ButtonClass(), ImageClass()};
    for (const ControlClass& c : classes)
        if (c.name == name) return &c;
    return nullptr;
}

const std::map<QString, PropertySetter<TForm>>& FormProperties() {
    static const std::map<QString, PropertySetter<TForm>> properties = {
        {"Left", [](TForm& f, const QJsonValue& v, const PropertyContext& p) {
             f.SetBounds(p.Int(v), f.Top(), f.Width(), f.Height());
         }},
        {"Top", [](TForm& f, const QJsonValue& v, const PropertyContext& p) {
             f.SetBounds(f.Left(), p.Int(v), f.Width(), f.Height());
         }},
        {"Width", [](TForm& f, const QJsonValue& v, const PropertyContext& p) {
             f.SetBounds(f.Left(), f.Top(), p.Int(v), f.Height());
         }},
        {"Height", [](TForm& f, const QJsonValue& v, const PropertyContext& p) {
             f.SetBounds(f.Left(), f.Top(), f.Width(), p.Int(v));
         }},
        {"Caption", [](TForm& f, const QJsonValue& v, const PropertyContext& p) { f.SetCaption(p.String(v)); }},
        {"Color", [](TForm& f, const QJsonValue& v, const PropertyContext& p) { f.SetColor(p.Color(v)); }},
        {"Font", [](TForm& f, const QJsonValue& v, const PropertyContext& p) { f.SetFont(p.Font(v, f.Font())); }},
        {"PixelsPerInch", [](TForm& f, const QJsonValue& v, const PropertyContext& p) { f.SetPixelsPerInch(p.Int(v)); }},
        {"TextHeight", [](TForm& f, const QJsonValue& v, const PropertyContext& p) { f.SetTextHeight(p.Int(v)); }},
        {"ShowHint", [](TForm& f, const QJsonValue& v, const PropertyContext& p) { f.SetShowHint(p.Bool(v)); }},
        {"BorderIcons", &SetBorderIcons},
    };
    return properties;
}

}  // namespace platform
