// A top-level window whose controls sit at fixed client coordinates on a
// canvas inside a scroll area: resizing the window moves no control, and a
// window made smaller than its contents scrolls. The window shows whole on
// its screen, and the control with the focus shows whole in the window
// (FocusScrollArea). Enter clicks the focused button, or the default button
// (QPushButton::isDefault) from any other control. The layout is drawn for a
// density and a text height and fitted to the screen's (FitToScreen).
#pragma once

#include "platform/ScreenMetrics.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <span>

namespace platform {

class FocusScrollArea;

// The window's designed font and what the layout was drawn for: a density
// and the pixel height of the text "0" in that font.
struct FormDesign {
    const char* fontFamily;
    int fontHeight;  // negative: the characters' height in pixels
    int pixelsPerInch;
    int textHeight;
};

// A control as designed: its bounds in client pixels of the design, and its
// font (fontHeight 0: the window's font; colour invalid: the style's).
struct DesignedControl {
    QWidget* control;
    QRect bounds;
    int fontHeight;
    bool bold;
    QColor color;
};

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(ScreenMetrics metrics = ScreenMetrics::OfPrimaryScreen());
    ~TForm() override;

    // The widget the controls are children of.
    QWidget* Canvas() const { return canvas_; }

    // Unlike setGeometry, the frame's position and the outer size, frame
    // included (frameGeometry reads them back once the window system has
    // framed the window). Where that frame would not fit inside the screen's
    // available area, it moves just enough, and where it is larger than the
    // area, it shrinks to it and scrolls.
    void SetFrameGeometry(const QRect& frame);

    // The designed layout on this screen, in its real pixels. The window's
    // font is scaled by the screen's density over the designed one; then the
    // height of its "0" is measured, and every control's edges and font size
    // are multiplied by it over the designed text height, rounded to
    // nearest. Labels (TLabel) then fit their size to their text, edit fields
    // their height to their font.
    void FitToScreen(const FormDesign& design, std::span<const DesignedControl> controls);

    // Scrolls just enough to show `control`, one of the controls, whole,
    // keeping the control with the focus in view where both fit; where they
    // do not, `control` shows. (The form shows each control that gets the
    // focus by itself.)
    void ScrollToShow(const QWidget& control);

protected:
    bool event(QEvent* event) override;
    // Enter without Shift, Ctrl or Alt: what a button (TButton) and an edit
    // field leave to the form.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitToFrame();
    QMargins FrameMargins() const;

    ScreenMetrics metrics_;
    FocusScrollArea* scrollArea_;
    QWidget* canvas_;
    QSize outerSize_;
    bool frameFitPending_ = false;
};

}  // namespace platform
