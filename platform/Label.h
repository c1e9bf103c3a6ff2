// A caption painted on the form; it takes no focus and fits its size to its
// text, growing to the right. With a buddy (the edit field or picture it
// names), Qt's accessibility names the buddy by the caption.
#pragma once

#include "platform/Control.h"

#include <QLabel>

namespace platform {

class TLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    QWidget& Widget() override { return *this; }

    QString Caption() const { return caption_; }
    // Unlike setText, the label then fits its size to the caption, and an '&' stays a character.
    void SetCaption(const QString& caption);
    // As setBuddy, but the caption's '&' stays a character, where Qt reads a buddy's label as a mnemonic.
    void SetBuddy(QWidget* buddy);

    // Left and top stay: the label grows to the right and downwards. Unlike
    // adjustSize, one line's height without leading, and an empty caption
    // measures as a blank.
    void AdjustSize() override;

protected:
    QPalette::ColorRole TextRole() const override { return QPalette::WindowText; }

private:
    void ShowCaption();

    QString caption_;
};

}  // namespace platform
