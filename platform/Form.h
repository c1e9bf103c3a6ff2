// A top-level window whose controls sit at fixed client coordinates on a
// canvas inside a scroll area: resizing the window moves no control, and a
// window made smaller than its contents scrolls. Its bounds are the frame's
// position and the outer size, frame included. The form also does what
// dialogs do elsewhere: the default button. Tab, Shift+Tab and the first
// focus follow Qt's focus chain, which Loaded() arranges by the controls'
// TabOrder. The layout is drawn for a density and a text height and scaled
// to the screen's as the controls are placed.
#pragma once

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/ScreenMetrics.h"

#include <QMargins>
#include <QSize>
#include <QWidget>
#include <vector>

namespace platform {

class FocusScrollArea;
class TButton;
class TControl;

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(ScreenMetrics metrics = ScreenMetrics::OfPrimaryScreen());
    ~TForm() override;

    // The widget the controls are children of.
    QWidget* Canvas() const { return canvas_; }
    // A new control on the canvas, named `name`; controls are created in the
    // order they are painted in. The first one fixes the form's scale (Scaled),
    // so that each control takes its final bounds and font as they are set.
    template <class Control>
    Control* CreateControl(const QString& name) {
        FixScale();
        auto* control = new Control(canvas_);
        control->setObjectName(name);
        return control;
    }
    // A length of the designed layout on this screen: multiplied by the
    // measured text height over the designed one (TextHeight), once the
    // scale is fixed; as it is before.
    int Scaled(int designed) const;
    // The controls in creation order.
    std::vector<TControl*> Controls() const;

    // Scrolls just enough to show `control`, one of the controls, whole,
    // keeping the control with the focus in view where both fit; where they
    // do not, `control` shows. (The form shows each control that gets the
    // focus by itself.)
    void ScrollToShow(const QWidget& control);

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

    // Called once the controls exist: puts the focus chain in tab order and
    // keeps the window inside the screen (and fixes the scale, if no control
    // did).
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
    // Scales the window's font to the screen's density and measures its
    // text height, once: from then on the layout scales by it.
    void FixScale();

    ScreenMetrics metrics_;
    FocusScrollArea* scrollArea_;
    QWidget* canvas_;
    QSize outerSize_;
    bool frameFitPending_ = false;
    QString caption_;
    TColor color_ = QPalette::Button;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    int measuredTextHeight_ = 0;  // 0 until the scale is fixed
};

}  // namespace platform
