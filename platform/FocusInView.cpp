#include "platform/FocusInView.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>

namespace platform {
namespace {

// The child of `content` that holds `widget`, or null when none does.
QWidget* ControlHolding(const QWidget* content, QWidget* widget) {
    if (content == nullptr) return nullptr;
    while (widget != nullptr && widget->parentWidget() != content) widget = widget->parentWidget();
    return widget;
}

bool HoldsFocus(const QWidget& control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &control || control.isAncestorOf(focus));
}

void ShowWhole(QScrollArea& area, const QWidget& control) {
    const QRect shown = control.geometry();  // in the content's coordinates
    QScrollBar& horizontal = *area.horizontalScrollBar();
    QScrollBar& vertical = *area.verticalScrollBar();
    horizontal.setValue(ScrolledToShow(shown.x(), shown.width(), horizontal.value(), area.viewport()->width()));
    vertical.setValue(ScrolledToShow(shown.y(), shown.height(), vertical.value(), area.viewport()->height()));
}

}  // namespace

int ScrolledToShow(int start, int length, int viewStart, int viewLength) {
    if (start < viewStart || length > viewLength) return start;
    if (start + length > viewStart + viewLength) return start + length - viewLength;
    return viewStart;
}

FocusScrollArea::FocusScrollArea(QWidget* parent) : QScrollArea(parent) {
    focusChanged_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        QWidget* control = ControlHolding(widget(), now);
        if (control == nullptr) return;
        // Once the event that moved the focus is over: the first focus comes
        // as the window is activated, and the form may fit itself to its
        // frame right after, in the same event.
        QMetaObject::invokeMethod(
            this,
            [this, guarded = QPointer<QWidget>(control)] {
                if (guarded && HoldsFocus(*guarded)) ShowWhole(*this, *guarded);
            },
            Qt::QueuedConnection);
    });
}

// The focus moves also while the area's QWidget part destroys the content,
// when the rest of the area is gone: there is nothing to show then.
FocusScrollArea::~FocusScrollArea() { disconnect(focusChanged_); }

void FocusScrollArea::ScrollToShow(const QWidget& control) {
    // Where both fit, showing `control` just enough from a view that shows
    // the focused control keeps that one in view.
    if (const QWidget* focused = ControlHolding(widget(), window()->focusWidget())) ShowWhole(*this, *focused);
    ShowWhole(*this, control);
}

bool FocusScrollArea::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

}  // namespace platform
