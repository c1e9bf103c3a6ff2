// A push button whose Enter is the form's (TForm::keyPressEvent): QPushButton
// would click a default button on Enter with any modifier, and a button that
// is not the default one not at all.
#pragma once

#include <QPushButton>

namespace platform {

class TButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform
