// A picture on the form, drawn at its natural size from the control's
// top-left corner: neither stretched nor centred, cut off by the control's
// edges. Qt's label shows it; assistive technology gets it as a graphic with
// an image interface (ImageAccessible).
#pragma once

#include "platform/Control.h"
#include "platform/JPEGImage.h"

#include <QLabel>
#include <memory>

namespace platform {

class TImage : public QLabel, public TControl {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    QWidget& Widget() override { return *this; }

    const TJPEGImage* Picture() const { return picture_.get(); }
    void SetPicture(std::unique_ptr<TJPEGImage> picture);

protected:
    QPalette::ColorRole TextRole() const override { return QPalette::WindowText; }

private:
    std::unique_ptr<TJPEGImage> picture_;
};

}  // namespace platform
