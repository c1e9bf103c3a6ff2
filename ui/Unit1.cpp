#include "ui/Unit1.h"

#include "equation/Equation.h"
#include "platform/Announcement.h"
#include "platform/Application.h"
#include "platform/Events.h"
#include "platform/HintTimingStyle.h"
#include "platform/JPEGImage.h"
#include "platform/Locale.h"
#include "ui/Resources.h"

#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The window as designed, at 96 dots per inch with a text height of 13 pixels
// (the "0" of the window's font); TForm::FitToScreen fits it to the screen.

struct Form1Design {
    int left, top, width, height;  // the frame's position and the outer size
    const char16_t* caption;
    QPalette::ColorRole color;  // the window's
    platform::FormDesign font;
};

// The design's tables are laid out a row to a line or two.
// clang-format off
constexpr Form1Design kForm1 = {
    .left = 367, .top = 154, .width = 313, .height = 489, .caption = u"Задание №2", .color = QPalette::Button,
    .font = {.fontFamily = "MS Sans Serif", .fontHeight = -11, .pixelsPerInch = 96, .textHeight = 13},
};
// clang-format on

enum class TextColor { WindowText, Red };

// One of TForm1's controls, the field that holds it and its name.
struct Field {
    std::variant<platform::TLabel * TForm1::*, platform::TEdit * TForm1::*, platform::TButton * TForm1::*,
                 platform::TImage * TForm1::*>
        member;
    const char* name;
};
#define FIELD(name) \
    Field { &TForm1::name, #name }

// A control as designed. Each has a font of its own, the window's family in
// bold of `fontHeight` (negative: the characters' height in pixels), but the
// picture, which shows the window's. Labels size themselves to their
// caption, edit fields their height to their font: their designed size is
// overridden.
struct ControlDesign {
    Field field;
    int left, top, width, height;
    int fontHeight = 0;
    TextColor color = TextColor::WindowText;
    const char16_t* caption = nullptr;
    const char16_t* hint = nullptr;  // the tool-tip, and the description a screen reader reads
    int tabOrder = -1;               // -1: takes no focus
    int maxLength = 0;               // 0: QLineEdit's own
    bool isDefault = false;          // Enter from a control that is not a button clicks it
    bool readOnly = false;
    void (TForm1::*onClick)() = nullptr;
    void (TForm1::*onKeyPress)(platform::TEdit*, char&) = nullptr;
};

// In creation order: the labels and the picture are painted in it, the edit
// fields and buttons lie above them.
// clang-format off
constexpr ControlDesign kControls[] = {
    {.field = FIELD(Label1),  .left = 82,  .top = 255, .width = 26,  .height = 24,  .fontHeight = -19,
     .caption = u"\u0425="},  // Cyrillic Ha
    {.field = FIELD(Label2),  .left = 19,  .top = 348, .width = 69,  .height = 24,  .fontHeight = -19,
     .caption = u"Ответ:"},
    // Where the zero notice appears; empty until then.
    {.field = FIELD(Label3),  .left = 48,  .top = 225, .width = 6,   .height = 20,  .fontHeight = -16,
     .color = TextColor::Red},
    {.field = FIELD(Image1),  .left = 16,  .top = 48,  .width = 281, .height = 169},
    {.field = FIELD(Label4),  .left = 12,  .top = 10,  .width = 284, .height = 20,  .fontHeight = -16,
     .caption = u"Решение следующего уравнения:"},
    {.field = FIELD(Edit1),   .left = 117, .top = 251, .width = 65,  .height = 32,  .fontHeight = -19,
     .hint = u"Кол-во вводимых символов ограничено пятью!", .tabOrder = 0, .maxLength = 5,
     .onKeyPress = &TForm1::Edit1KeyPress},
    {.field = FIELD(Button1), .left = 48,  .top = 297, .width = 217, .height = 33,  .fontHeight = -19,
     .caption = u"Решить", .hint = u"Решить уравнение!", .tabOrder = 1, .isDefault = true,
     .onClick = &TForm1::Button1Click},
    {.field = FIELD(Edit2),   .left = 96,  .top = 345, .width = 193, .height = 32,  .fontHeight = -19,
     .tabOrder = 2, .readOnly = true},
    {.field = FIELD(Button2), .left = 108, .top = 393, .width = 113, .height = 49,  .fontHeight = -19,
     .caption = u"ВЫХОД", .hint = u"Закрыть программу!", .tabOrder = 3, .onClick = &TForm1::Button2Click},
    // The caption a Latin X, the hint's last letter a Cyrillic Ha.
    {.field = FIELD(Button3), .left = 201, .top = 250, .width = 41,  .height = 33,  .fontHeight = -19,
     .color = TextColor::Red, .caption = u"X", .hint = u"Обнулить значение \u0425", .tabOrder = 4,
     .onClick = &TForm1::Button3Click},
};
// clang-format on

#undef FIELD

// Tab and Shift+Tab follow Qt's focus chain, which is the order the
// controls are created in: the table lists the focusable ones in tab order.
consteval bool CreatedInTabOrder() {
    int next = 0;
    for (const ControlDesign& control : kControls) {
        if (control.tabOrder < 0) continue;
        if (control.tabOrder != next) return false;
        ++next;
    }
    return true;
}
static_assert(CreatedInTabOrder(), "kControls must list the controls that take the focus in their tab order");

// ---------------------------------------------------------------------------

// By length, not up to a NUL: a pasted text may hold one.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// QLineEdit leaves the caret at the end of a text it is given, and so scrolls
// a text wider than the field to its end: the user would read the tail of a
// number for the number. The program shows each text it writes from its start.
void ShowFromStart(QLineEdit& edit, const QString& text) {
    edit.setText(text);
    edit.setCursorPosition(0);
}

// The notice label grows to the right with its text, and shrinks back when it empties.
void ShowNotice(platform::TLabel& label, const QString& text) {
    label.setText(text);
    label.adjustSize();
}

// Solve's three texts on the window, in UTF-8.
class Form1SolveView : public equation::SolveView {
public:
    explicit Form1SolveView(TForm1& form) : form_(form) {}

    // Exact: the field holds whole characters only (EditTextValidator drops
    // unpaired surrogates), so every character converts and none becomes '?'.
    std::string XText() const override { return form_.Edit1->text().toStdString(); }
    // The new X replaces what the user typed, usually while the X field has
    // the focus: a screen reader hears it as a sighted user sees it.
    void SetXText(std::string_view text) override {
        ShowFromStart(*form_.Edit1, FromUtf8(text));
        platform::Announce(*form_.Edit1, form_.Edit1->text());
    }
    // The notice and the answer appear away from the focus: the window
    // scrolls to them (the answer, written last, wins where not all fits),
    // and a screen reader hears them too, together, after the new X.
    void SetNotice(std::string_view text) override {
        ShowNotice(*form_.Label3, FromUtf8(text));
        form_.ScrollToShow(*form_.Label3);
        platform::Announce(form_, form_.Label3->text());
    }
    void SetAnswer(std::string_view text) override {
        ShowFromStart(*form_.Edit2, FromUtf8(text));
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

TForm1::TForm1(platform::ScreenMetrics metrics) : TForm(std::move(metrics)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(kForm1.caption));
    SetFrameGeometry(QRect(kForm1.left, kForm1.top, kForm1.width, kForm1.height));
    QPalette palette = Canvas()->palette();
    palette.setColor(QPalette::Window, palette.color(kForm1.color));
    Canvas()->setPalette(palette);

    std::vector<platform::DesignedControl> designed;
    for (const ControlDesign& row : kControls) {
        QWidget* created = std::visit(
            [&](auto member) -> QWidget* {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                auto* control = new Control(Canvas());
                this->*member = control;
                if constexpr (std::is_base_of_v<QLineEdit, Control>) {
                    if (row.maxLength > 0) control->setMaxLength(row.maxLength);
                    control->setReadOnly(row.readOnly);
                    if (row.onKeyPress != nullptr) control->SetKeyPressHandler(std::bind_front(row.onKeyPress, this));
                } else if constexpr (std::is_base_of_v<QPushButton, Control>) {
                    control->setDefault(row.isDefault);
                    if (row.onClick != nullptr)
                        platform::ConnectHandler(control, &QPushButton::clicked, this, row.onClick);
                }
                if constexpr (!std::is_base_of_v<QLineEdit, Control>)
                    if (row.caption != nullptr) control->setText(QString::fromUtf16(row.caption));
                return control;
            },
            row.field.member);
        created->setObjectName(QLatin1String(row.field.name));
        if (row.hint != nullptr) {
            created->setToolTip(QString::fromUtf16(row.hint));
            created->setToolTipDuration(platform::kHintShownMs);
        }
        designed.push_back({.control = created,
                            .bounds = QRect(row.left, row.top, row.width, row.height),
                            .fontHeight = row.fontHeight,
                            .bold = true,
                            .color = row.color == TextColor::Red ? QColor(0xFF, 0x00, 0x00) : QColor()});
    }

    // What a screen reader calls each field and the picture: the text beside or above it.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label4->setBuddy(Image1);
    Image1->setPixmap(QPixmap::fromImage(platform::ReadJpeg(QString::fromLatin1(ui::kFormulaPicture))));
    Image1->setAccessibleDescription(QString::fromUtf8(ui::kFormulaDescription));

    FitToScreen(kForm1.font, designed);
}

void TForm1::Button1Click() {
    Form1SolveView view(*this);
    equation::Solve(view, platform::LocaleDecimalSeparator());
}

void TForm1::Button2Click() { close(); }

void TForm1::Edit1KeyPress(platform::TEdit* Sender, char& Key) {
    const int selStart = Sender->hasSelectedText() ? Sender->selectionStart() : Sender->cursorPosition();
    Key =
        equation::FilterXKey(Key, OneBytePerCharacter(Sender->text()), static_cast<std::size_t>(std::max(selStart, 0)));
}

void TForm1::Button3Click() {
    // In this order: the focus arrives while the old text is still there.
    ShowNotice(*Label3, QString());
    Edit1->setFocus();
    Edit1->setText(QString());
    // The command's last step: the selection starts at 1, which in the now
    // empty field changes nothing (QLineEdit keeps the caret within the
    // text), so the caret stays at 0.
    Edit1->setCursorPosition(1);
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
