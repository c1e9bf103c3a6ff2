// A caption painted on the form; it takes no focus and, with AutoSize, fits
// its size to its text, growing to the right.
#pragma once

#include "platform/Control.h"

#include <QLabel>

namespace platform {

class TLabel : public QLabel, public TControl {
public:
    static constexpr const char* ClassName = "TLabel";

    explicit TLabel(QWidget* parent);

    QWidget& Widget() override { return *this; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void SetBounds(int left, int top, int width, int height) override;

protected:
    QPalette::ColorRole TextRole() const override { return QPalette::WindowText; }
    void FontChanged() override { AdjustSize(); }

private:
    void AdjustSize();

    QString caption_;
    bool autoSize_ = true;
};

}  // namespace platform
