// The main window: the X field, the Solve, Clear X and Exit buttons, the
// answer field and the picture of the equation. The constructor builds it
// from its designed layout (Unit1.cpp).
#pragma once

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScreenMetrics.h"

#include <QString>
#include <exception>

class TForm1 : public platform::TForm {
    Q_OBJECT

public:
    // Creates the controls and fits the layout to `metrics`, the screen it
    // is shown on.
    explicit TForm1(platform::ScreenMetrics metrics = platform::ScreenMetrics::OfPrimaryScreen());

    platform::TEdit* Edit1 = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TButton* Button1 = nullptr;
    platform::TLabel* Label2 = nullptr;
    platform::TEdit* Edit2 = nullptr;
    platform::TButton* Button2 = nullptr;
    platform::TButton* Button3 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TImage* Image1 = nullptr;
    platform::TLabel* Label4 = nullptr;

    // Solve: the answer for the X field's text goes into the answer field.
    void Button1Click();
    // Exit: closing the main window ends the program.
    void Button2Click();
    // What may be typed into the X field: digits and one decimal comma.
    void Edit1KeyPress(platform::TEdit* Sender, char& Key);
    // Clear X: the notice goes, the X field is emptied and gets the focus.
    void Button3Click();
};

// The whole message of a failure raised by TForm1's handlers, for the error
// box: the equation logic's failures quote the X field's text, which a paste
// can fill with a NUL, where what() would end. The program installs it as the
// application's failure text (TApplication::SetFailureText).
QString FailureMessage(const std::exception& failure);
