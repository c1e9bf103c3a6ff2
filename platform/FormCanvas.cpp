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
    // From the canvas's corner to the far edges of the controls that show.
    const QRect controls = childrenRect();
    setMinimumSize(std::max(0, controls.x() + controls.width()), std::max(0, controls.y() + controls.height()));
}

}  // namespace platform
