// A picture on the form (QLabel::setPixmap), drawn at its natural size from
// the control's top-left corner: neither stretched nor centred, cut off by
// the control's edges. Assistive technology gets it as a graphic with an
// image interface (ImageAccessible).
#pragma once

#include <QLabel>

namespace platform {

class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
};

}  // namespace platform
