// A top-level window whose controls sit at fixed client coordinates on a
// canvas inside a scroll area: resizing the window moves no control, and a
// window made smaller than its contents scrolls. Its bounds are the frame's
// position and the outer size, frame included. The form also does what
// dialogs do elsewhere: the default button. Tab, Shift+Tab and the first
// focus follow Qt's focus chain, which Loaded() arranges by the controls'
// TabOrder.
#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/ScreenMetrics.h"

#include <QMargins>
#include <QSize>
#include <QWidget>
#include <vector>

class QScrollArea;

namespace platform {

class TButton;
class TControl;

class TForm : public QWidget {
public:
    explicit TForm(ScreenMetrics metrics = ScreenMetrics::OfPrimaryScreen());
    ~TForm() override;

    // The widget the controls are children of.
    QWidget* Canvas() const { return canvas_; }
    // A new control on the canvas, named `name`; controls are created in the
    // order they are painted in. From the first one until Loaded(), the form
    // is loading: fonts, hints and sizes wait, so that each control measures
    // its text once, at the font it is shown in. A control created after
    // Loaded() applies them as it goes.
    template <class Control>
    Control* CreateControl(const QString& name) {
        if (state_ == State::Open) state_ = State::Loading;
        auto* control = new Control(canvas_);
        control->setObjectName(name);
        return control;
    }
    bool Loading() const { return state_ == State::Loading; }
    // The controls in creation order.
    std::vector<TControl*> Controls() const;

    // The frame's position and the outer size (QWidget::frameGeometry reads them).
    void SetBounds(int left, int top, int width, int height);

    QString Caption() const { return caption_; }
    // Unlike setWindowTitle, "[*]" is shown as written rather than as Qt's modified mark.
    void SetCaption(const QString& caption);
    const TColor& Color() const { return color_; }
    void SetColor(const TColor& color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    // The density and text height the layout was drawn for.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int dpi) { pixelsPerInch_ = dpi; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int height) { textHeight_ = height; }
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);

    TButton* DefaultButton() const;
    void ClickDefaultButton();

    // Called once the controls exist: fits the layout to the screen density
    // and to the text height of this machine's font, sizes the controls that
    // size themselves, puts the focus chain in tab order and keeps the window
    // inside the screen.
    void Loaded();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitToFrame();
    // Where the window would not fit inside the screen's available area at
    // its position (a small screen, a large scale), it moves just enough, and
    // where it is larger than the area, it shrinks to it and scrolls.
    void KeepInsideScreen();
    QMargins FrameMargins() const;
    void ChainTabOrder();

    ScreenMetrics metrics_;
    QScrollArea* scrollArea_;
    QWidget* canvas_;
    QSize outerSize_;
    bool frameFitPending_ = false;
    QString caption_;
    TColor color_ = QPalette::Button;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    // Open until the first CreateControl, Loaded for good after Loaded().
    enum class State { Open, Loading, Loaded } state_ = State::Open;
};

}  // namespace platform
