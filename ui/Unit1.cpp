#include "ui/Unit1.h"

#include "equation/Equation.h"
#include "platform/Announcement.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "ui/Resources.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace {

using platform::TControl;

const QColor kRed(0xFF, 0x00, 0x00);

// The controls' font: the window's family, bold, `height` as the window's
// font gives it (negative: the characters' height in pixels).
platform::TFont BoldFont(int height, platform::TColor color = QPalette::WindowText) {
    return {.Height = height, .Bold = true, .Color = color};
}

// By length, not up to a NUL: a pasted text may hold one.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Solve's three texts on the window, in UTF-8.
class Form1SolveView : public equation::SolveView {
public:
    explicit Form1SolveView(TForm1& form) : form_(form) {}

    // Exact: the field holds whole characters only (TEdit drops unpaired
    // surrogates), so every character converts and none becomes '?'.
    std::string XText() const override { return form_.Edit1->text().toStdString(); }
    void SetXText(std::string_view text) override { form_.Edit1->SetText(FromUtf8(text)); }
    // The notice and the answer appear away from the focus: the window
    // scrolls to them (the answer, written last, wins where not all fits),
    // and a screen reader hears them too.
    void SetNotice(std::string_view text) override {
        form_.Label3->SetCaption(FromUtf8(text));
        form_.ScrollToShow(*form_.Label3);
        platform::Announce(form_, form_.Label3->Caption());
    }
    void SetAnswer(std::string_view text) override {
        form_.Edit2->SetText(FromUtf8(text));
        form_.ScrollToShow(*form_.Edit2);
        platform::Announce(form_, form_.Edit2->text());
    }

private:
    TForm1& form_;
};

// The field's text with one byte per character, as the key filter counts
// positions: characters beyond one byte stand as '?'.
std::string OneBytePerCharacter(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text)
        bytes.push_back(character.unicode() <= 0xFF ? static_cast<char>(character.unicode()) : '?');
    return bytes;
}

}  // namespace

// Creates the control that `field` holds, on the form, named after the field:
// each name is written once, and the compiler checks it.
#define CREATE_CONTROL(field) field = CreateControl<std::remove_pointer_t<decltype(field)>>(QStringLiteral(#field))

TForm1::TForm1(platform::ScreenMetrics metrics) : TForm(std::move(metrics)) {
    setObjectName(QStringLiteral("Form1"));
    SetBounds(367, 154, 313, 489);
    SetCaption(QStringLiteral("Задание №2"));
    SetColor(QPalette::Button);
    SetFont({.Height = -11});
    SetPixelsPerInch(96);
    SetTextHeight(13);
    SetBorderIcons(/*systemMenu=*/true, /*minimize=*/true, /*maximize=*/true);

    // In creation order: the labels and the picture are painted in it. Each
    // control's font first: a label or an edit field measures itself as it
    // is placed and as its caption is set, at the font it is shown in.
    CREATE_CONTROL(Label1);
    Label1->SetFont(BoldFont(-19));
    Label1->SetBounds(82, 255, 26, 24);
    Label1->SetCaption(QStringLiteral("\u0425="));  // Cyrillic Ha

    CREATE_CONTROL(Label2);
    Label2->SetFont(BoldFont(-19));
    Label2->SetBounds(19, 348, 69, 24);
    Label2->SetCaption(QStringLiteral("Ответ:"));

    // Where the zero notice appears; empty until then.
    CREATE_CONTROL(Label3);
    Label3->SetFont(BoldFont(-16, kRed));
    Label3->SetBounds(48, 225, 6, 20);

    CREATE_CONTROL(Image1);
    Image1->SetBounds(16, 48, 281, 169);
    Image1->SetPicture(platform::TJPEGImage::FromResource(QString::fromLatin1(ui::kFormulaPicture)));
    Image1->setAccessibleDescription(QString::fromUtf8(ui::kFormulaDescription));

    CREATE_CONTROL(Label4);
    Label4->SetFont(BoldFont(-16));
    Label4->SetBounds(12, 10, 284, 20);
    Label4->SetCaption(QStringLiteral("Решение следующего уравнения:"));

    CREATE_CONTROL(Edit1);
    Edit1->SetFont(BoldFont(-19));
    Edit1->SetBounds(117, 251, 65, 32);
    Edit1->SetMaxLength(5);
    Edit1->SetHint(QStringLiteral("Кол-во вводимых символов ограничено пятью!"));
    Edit1->SetShowHint(true);
    Edit1->SetTabOrder(0);
    Edit1->SetOnKeyPress(std::bind_front(&TForm1::Edit1KeyPress, this));

    CREATE_CONTROL(Button1);
    Button1->SetFont(BoldFont(-19));
    Button1->SetBounds(48, 297, 217, 33);
    Button1->SetCaption(QStringLiteral("Решить"));
    Button1->setDefault(true);
    Button1->SetHint(QStringLiteral("Решить уравнение!"));
    Button1->SetShowHint(true);
    Button1->SetTabOrder(1);
    Button1->OnClick = std::bind_front(&TForm1::Button1Click, this);

    CREATE_CONTROL(Edit2);
    Edit2->SetFont(BoldFont(-19));
    Edit2->SetBounds(96, 345, 193, 32);
    Edit2->setReadOnly(true);
    Edit2->SetTabOrder(2);

    CREATE_CONTROL(Button2);
    Button2->SetFont(BoldFont(-19));
    Button2->SetBounds(108, 393, 113, 49);
    Button2->SetCaption(QStringLiteral("ВЫХОД"));
    Button2->SetHint(QStringLiteral("Закрыть программу!"));
    Button2->SetShowHint(true);
    Button2->SetTabOrder(3);
    Button2->OnClick = std::bind_front(&TForm1::Button2Click, this);

    CREATE_CONTROL(Button3);
    Button3->SetFont(BoldFont(-19, kRed));
    Button3->SetBounds(201, 250, 41, 33);
    Button3->SetCaption(QStringLiteral("X"));                      // Latin X
    Button3->SetHint(QStringLiteral("Обнулить значение \u0425"));  // ends in Cyrillic Ha
    Button3->SetShowHint(true);
    Button3->SetTabOrder(4);
    Button3->OnClick = std::bind_front(&TForm1::Button3Click, this);

    // What a screen reader calls each field and the picture: the text beside or above it.
    Label1->SetBuddy(Edit1);
    Label2->SetBuddy(Edit2);
    Label4->SetBuddy(Image1);

    Loaded();
}

#undef CREATE_CONTROL

void TForm1::Button1Click(TControl* /*Sender*/) {
    Form1SolveView view(*this);
    equation::Solve(view, platform::LocaleDecimalSeparator());
}

void TForm1::Button2Click(TControl* /*Sender*/) { close(); }

void TForm1::Edit1KeyPress(TControl* Sender, char& Key) {
    const auto* edit = dynamic_cast<const platform::TEdit*>(Sender);
    if (edit == nullptr) return;
    const auto selStart = static_cast<std::uint8_t>(std::clamp(edit->SelStart(), 0, 255));
    Key = equation::FilterXKey(Key, OneBytePerCharacter(edit->text()), selStart);
}

void TForm1::Button3Click(TControl* /*Sender*/) {
    // In this order: the focus arrives while the old text is still there.
    Label3->SetCaption(QString());
    Edit1->setFocus();
    Edit1->SetText(QString());
    // The command's last step: the selection starts at 1, which in the now
    // empty field changes nothing (SetSelStart keeps the caret within the
    // text), so the caret stays at 0.
    Edit1->SetSelStart(1);
}

QString FailureMessage(const std::exception& failure) {
    // The quoted X text may be pasted, right-to-left overrides and all:
    // isolated (U+2068 ... U+2069), it shows as it is without turning the
    // words around it.
    if (const auto* conversion = dynamic_cast<const equation::EConvertError*>(&failure))
        return FromUtf8(conversion->MessageQuoting("\u2068", "\u2069"));
    if (const auto* known = dynamic_cast<const equation::Exception*>(&failure)) return FromUtf8(known->Message());
    return platform::WhatText(failure);
}
