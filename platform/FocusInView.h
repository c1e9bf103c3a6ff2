// The scroll area a form's controls lie in. Whenever a control in it gets the
// focus, however it gets it (the first focus as the window becomes active,
// Tab, Shift+Tab, an arrow key on a button, a click, a command such as Clear
// X), it scrolls just enough to show the control whole; a control larger
// than the view shows from its left or top edge. A QScrollArea scrolls after
// Tab, Shift+Tab and the arrow keys by another rule, ensureWidgetVisible's,
// which keeps a margin of 50 pixels, shows only an edit field's caret and
// centres a control larger than the view: so that the focus is shown alike
// however it moves, this area leaves that rule out.
#pragma once

#include <QMetaObject>
#include <QScrollArea>

namespace platform {

class FocusScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FocusScrollArea(QWidget* parent = nullptr);
    ~FocusScrollArea() override;

    // Scrolls just enough to show `control`, a child of the content, whole,
    // keeping the control with the focus in view where both fit; where they
    // do not, `control` shows.
    void ScrollToShow(const QWidget& control);

    // Moves the focus as QWidget does, without QScrollArea's scrolling.
    bool focusNextPrevChild(bool next) override;

private:
    QMetaObject::Connection focusChanged_;
};

// Along one axis: where the view of `viewLength` that now starts at
// `viewStart` starts once it shows the span from `start` of `length`.
int ScrolledToShow(int start, int length, int viewStart, int viewLength);

}  // namespace platform
