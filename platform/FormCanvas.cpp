#include "platform/FormCanvas.h"

#include <QChildEvent>
#include <QEvent>
#include <algorithm>

namespace platform {

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void FormCanvas::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    if (event->removed()) UpdateExtent();
    QWidget::childEvent(event);
}

bool FormCanvas::eventFilter(QObject* watched, QEvent* event) {
    // A label that grows with its caption can widen the extent.
    if (watched->parent() == this && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                      event->type() == QEvent::Show || event->type() == QEvent::Hide))
        UpdateExtent();
    return QWidget::eventFilter(watched, event);
}

void FormCanvas::UpdateExtent() {
    int right = 0;
    int bottom = 0;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isHidden()) continue;
        right = std::max(right, widget->geometry().right() + 1);
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    setMinimumSize(right, bottom);
}

}  // namespace platform
