#include "platform/FocusInView.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace platform {
namespace {

// The child of `content` that holds `widget`, or null when none does.
QWidget* ControlHolding(const QWidget* content, QWidget* widget) {
    while (widget != nullptr && widget->parentWidget() != content) widget = widget->parentWidget();
    return widget;
}

bool HoldsFocus(const QWidget& control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &control || control.isAncestorOf(focus));
}

void ScrollInView(QScrollArea& area, const QWidget& control) {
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

void KeepFocusInView(QScrollArea& area) {
    QObject* const watched = &area;
    QObject::connect(qApp, &QApplication::focusChanged, watched, [watched](QWidget* /*old*/, QWidget* now) {
        // The focus moves also while the area is being destroyed, when only
        // its QWidget part is left: there is nothing to show then.
        auto* const shown = qobject_cast<QScrollArea*>(watched);
        if (shown == nullptr) return;
        QWidget* control = ControlHolding(shown->widget(), now);
        if (control == nullptr) return;
        // Once the event that moved the focus is over: the first focus comes
        // as the window is activated, and the form may fit itself to its
        // frame right after, in the same event.
        QMetaObject::invokeMethod(
            shown,
            [shown, guarded = QPointer<QWidget>(control)] {
                if (guarded && HoldsFocus(*guarded)) ScrollInView(*shown, *guarded);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace platform
