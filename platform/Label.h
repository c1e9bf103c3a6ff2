// A caption painted on the form; it takes no focus and fits its size to its
// text, growing to the right.
#pragma once

#include "platform/Control.h"

#include <QLabel>
#include <QPointer>

namespace platform {

class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(QWidget* parent);

    QWidget& Widget() override { return *this; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The control this label names for assistive technology (an edit field
    // or a picture beside it): its accessible name follows the caption.
    void SetLabelledControl(TControl* control);

    // Left and top stay: the label grows to the right and downwards.
    void AdjustSize() override;

protected:
    QPalette::ColorRole TextRole() const override { return QPalette::WindowText; }

private:
    void ApplyLabelledName();

    QString caption_;
    QPointer<QWidget> labelled_;
};

}  // namespace platform
