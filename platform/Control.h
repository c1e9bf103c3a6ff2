// What every control of a form shares: its place on the form in client
// coordinates, its font, its hint and its place in the tab order.
#pragma once

#include "platform/Font.h"

#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

class TForm;

class TControl {
public:
    virtual ~TControl() = default;

    virtual QWidget& Widget() = 0;
    const QWidget& Widget() const { return const_cast<TControl*>(this)->Widget(); }

    // Unlike setGeometry, in the designed layout's units, which the form
    // scales to the screen, and controls that size themselves (labels, edit
    // fields) then correct the size.
    void SetBounds(int left, int top, int width, int height);

    // Unlike setFont, the family is the stand-in found on this machine, the
    // colour comes with it, and the height is scaled with the form's layout.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // Unlike setToolTip, shown as written and only with ShowHint, and the
    // control's accessible description.
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // The place in Qt's focus chain that TForm::Loaded() gives the control.
    std::optional<int> TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // The form whose window holds this control, if any.
    TForm* Form() const;

    // Fits a control that sizes itself (a label to its caption, an edit
    // field's height to its font) to its text and font; unlike adjustSize,
    // it leaves alone what the control does not size itself.
    virtual void AdjustSize() {}

protected:
    // The palette role the font colour paints.
    virtual QPalette::ColorRole TextRole() const = 0;

private:
    void ApplyHint();
    void ApplyFont();

    TFont font_;
    QString hint_;
    bool showHint_ = false;
    std::optional<int> tabOrder_;
};

}  // namespace platform
