// A label as the window draws it: plain text from its top-left corner, and,
// once adjustSize() is called, as large as a classic label that sizes itself
// to its text: one line high without leading, as wide as the text, and an
// empty text as wide as a blank. (QLabel's own size hint is a pixel or two
// taller and differs in width.)
#pragma once

#include <QLabel>

namespace platform {

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

}  // namespace platform
