// A top-level window whose controls sit at fixed client coordinates on a
// canvas inside a scroll area: resizing the window moves no control, and a
// window made smaller than its contents scrolls. Its bounds are the frame's
// position and the outer size, frame included. The form also does what
// dialogs do elsewhere: the default button, the tab order and the first focus.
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
    // order they are painted in. Until Loaded(), controls that size
    // themselves wait, so that each measures its text once, at the font it is
    // shown in.
    template <class Control>
    Control* CreateControl(const QString& name) {
        loading_ = true;
        auto* control = new Control(canvas_);
        control->setObjectName(name);
        return control;
    }
    bool Loading() const { return loading_; }
    // The controls in creation order.
    std::vector<TControl*> Controls() const;

    // The frame's position and the outer size (QWidget::frameGeometry reads them).
    void SetBounds(int left, int top, int width, int height);

    QString Caption() const { return caption_; }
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
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);

    TButton* DefaultButton() const;
    void ClickDefaultButton();
    // Moves the focus from `from` (or from nowhere) to the next or previous
    // control in the tab order, wrapping around. False when none can take it.
    bool SelectNext(TControl* from, bool forward);
    // The controls that take part in the tab order, sorted by it.
    std::vector<TControl*> TabOrderList() const;

    // Called once the controls exist: fits the layout to the screen density
    // and to the text height of this machine's font, sizes the controls that
    // size themselves, and keeps the window inside the screen.
    void Loaded();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void FitToFrame();
    // Where the window would not fit inside the screen's available area at
    // its position (a small screen, a large scale), it moves just enough, and
    // where it is larger than the area, it shrinks to it and scrolls.
    void KeepInsideScreen();
    QMargins FrameMargins() const;
    TControl* FocusedControl() const;
    bool CanTakeFocus(const TControl& control) const;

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
    bool showHint_ = false;
    bool activated_ = false;
    bool loading_ = false;
};

}  // namespace platform
