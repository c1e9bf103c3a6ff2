#include "ui/Unit1.h"

#include "equation/Equation.h"
#include "platform/Application.h"
#include "platform/DescriptionReader.h"
#include "platform/Locale.h"
#include "ui/Resources.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using platform::TControl;

// By length, not up to a NUL: a pasted text may hold one.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Solve's three texts on the window, in UTF-8.
class Form1SolveView : public equation::SolveView {
public:
    explicit Form1SolveView(TForm1& form) : form_(form) {}

    // Exact: the field holds whole characters only (TEdit drops unpaired
    // surrogates), so every character converts and none becomes '?'.
    std::string XText() const override { return form_.Edit1->Text().toStdString(); }
    void SetXText(std::string_view text) override { form_.Edit1->SetText(FromUtf8(text)); }
    void SetNotice(std::string_view text) override { form_.Label3->SetCaption(FromUtf8(text)); }
    void SetAnswer(std::string_view text) override { form_.Edit2->SetText(FromUtf8(text)); }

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

TForm1::TForm1(platform::ScreenMetrics metrics) : TForm(std::move(metrics)) {
    ui::LoadResources();
    platform::ReadDescriptionResource(*this, Members(), ui::kForm1Description);
    Image1->setAccessibleDescription(QString::fromUtf8(ui::kFormulaDescription));
}

const platform::PublishedMembers& TForm1::Members() {
    static const platform::PublishedMembers members = platform::PublishedMembers(QStringLiteral("TForm1"))
                                                          .Field(QStringLiteral("Edit1"), &TForm1::Edit1)
                                                          .Field(QStringLiteral("Label1"), &TForm1::Label1)
                                                          .Field(QStringLiteral("Button1"), &TForm1::Button1)
                                                          .Field(QStringLiteral("Label2"), &TForm1::Label2)
                                                          .Field(QStringLiteral("Edit2"), &TForm1::Edit2)
                                                          .Field(QStringLiteral("Button2"), &TForm1::Button2)
                                                          .Field(QStringLiteral("Button3"), &TForm1::Button3)
                                                          .Field(QStringLiteral("Label3"), &TForm1::Label3)
                                                          .Field(QStringLiteral("Image1"), &TForm1::Image1)
                                                          .Field(QStringLiteral("Label4"), &TForm1::Label4)
                                                          .Handler(QStringLiteral("Button1Click"), &TForm1::Button1Click)
                                                          .Handler(QStringLiteral("Button2Click"), &TForm1::Button2Click)
                                                          .Handler(QStringLiteral("Edit1KeyPress"), &TForm1::Edit1KeyPress)
                                                          .Handler(QStringLiteral("Button3Click"), &TForm1::Button3Click);
    return members;
}

void TForm1::Button1Click(TControl* /*Sender*/) {
    Form1SolveView view(*this);
    equation::Solve(view, platform::LocaleDecimalSeparator());
}

void TForm1::Button2Click(TControl* /*Sender*/) { Close(); }

void TForm1::Edit1KeyPress(TControl* Sender, char& Key) {
    const auto* edit = dynamic_cast<const platform::TEdit*>(Sender);
    if (edit == nullptr) return;
    const auto selStart = static_cast<std::uint8_t>(std::clamp(edit->SelStart(), 0, 255));
    Key = equation::FilterXKey(Key, OneBytePerCharacter(edit->Text()), selStart);
}

void TForm1::Button3Click(TControl* /*Sender*/) {
    // In this order: the focus arrives while the old text is still there.
    Label3->SetCaption(QString());
    Edit1->SetFocus();
    Edit1->SetText(QString());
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
