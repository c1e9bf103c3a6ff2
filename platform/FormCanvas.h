// The surface a form's controls lie on. It is at least as large as the
// controls' extent, so the scroll area around it scrolls once the window is
// smaller than that.
#pragma once

#include <QWidget>

namespace platform {

class FormCanvas : public QWidget {
    Q_OBJECT

public:
    explicit FormCanvas(QWidget* parent);

    // Qt reports a hidden child's moves only once it is shown; the form calls
    // this when its layout is complete.
    void UpdateExtent();

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
