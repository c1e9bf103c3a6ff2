// A push button. Enter without Shift, Ctrl or Alt clicks it while it has the
// focus (QPushButton would click only the default button, and with any
// modifier). The form's default button (QPushButton::isDefault) is clicked by
// Enter from a control that is not a button.
#pragma once

#include "platform/Control.h"
#include "platform/Events.h"

#include <QPushButton>

namespace platform {

class TButton : public QPushButton, public TControl {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent);

    QWidget& Widget() override { return *this; }

    QString Caption() const { return caption_; }
    // Unlike setText, an '&' is shown as written rather than marking a mnemonic.
    void SetCaption(const QString& caption);
    TNotifyEvent OnClick;

protected:
    QPalette::ColorRole TextRole() const override { return QPalette::ButtonText; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
};

}  // namespace platform
