// The program's own window in this process, started as the program starts
// it (app/main.cpp), for the in-process benchmarks: one solve at a time, the
// way Enter in the X field makes one, with the moments it passes through.
#pragma once

#include "AnswerProbe.h"
#include "platform/Application.h"
#include "ui/Unit1.h"

#include <QString>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace bench {

class RealWindow {
public:
    RealWindow(int& argc, char** argv);

    // Runs the event loop until the window is exposed with the focus in the
    // X field; false if that takes longer than `seconds`.
    bool WaitUntilReady(double seconds);

    // How the X field gets its next text: set as a whole (SetText), or typed
    // as key events (End, BackSpaces, then the characters), which is the way
    // a user's keys take, undo history and all.
    enum class Input { SetText, Keys };

    struct Moments {
        Clock::time_point pressed;    // Return posted to the X field
        Clock::time_point answerSet;  // the answer written into the answer field
        Clock::time_point flushed;    // the window update that painted it ended
        Clock::time_point drawn;      // the X server has drawn it (or as flushed, without X)
    };

    // Gives the X field `text` and lets the window repaint (untimed), then
    // posts a press and a release of Return and runs the event loop until the
    // answer is on screen; empty if that takes longer than 5 s.
    std::optional<Moments> Solve(const QString& text, Input input = Input::SetText);

    // Gives the X field `text`, whose Solve fails, and posts Return; the error
    // box is closed by its OK as soon as it is shown. False if no box was
    // shown and closed within 30 s.
    bool SolveFailing(const QString& text);

    TForm1& Form() { return form_; }
    bool OnX() const { return x_ != nullptr; }

private:
    void RoundTrip();

    platform::TApplication application_;
    bool iconSet_;  // the application's icon, before the form is made, as the program does
    TForm1 form_;
    AnswerProbe probe_;
    xcb_connection_t* x_ = nullptr;
};

// Runs the events already queued, and those they post in turn.
void RunPendingEvents();

// Eight X texts whose answers all differ, so that every solve repaints the
// answer, with the locale's decimal separator.
std::vector<QString> XTexts();

}  // namespace bench
