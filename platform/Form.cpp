#include "platform/Form.h"

#include "platform/FocusInView.h"
#include "platform/Font.h"
#include "platform/FormAccessibility.h"
#include "platform/FormCanvas.h"
#include "platform/Label.h"
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// value * numerator / denominator rounded to nearest, halves away from zero.
int MulDivRound(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long magnitude = (std::llabs(product) * 2 + std::llabs(denominator)) / (2LL * std::llabs(denominator));
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

TForm::TForm(ScreenMetrics metrics)
    : QWidget(nullptr), metrics_(std::move(metrics)), scrollArea_(new FocusScrollArea(this)), canvas_(nullptr) {
    InstallFormAccessibility();
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    canvas_ = new FormCanvas(scrollArea_);
    scrollArea_->setWidget(canvas_);
}

TForm::~TForm() = default;

void TForm::SetFrameGeometry(const QRect& frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) screen = this->screen();
    const QRect kept = screen != nullptr ? KeptInside(frame, screen->availableGeometry()) : frame;
    // Qt positions a window by its frame, but sizes it by its client area.
    outerSize_ = kept.size().expandedTo(QSize(0, 0));
    move(kept.topLeft());
    const QMargins margins = FrameMargins();
    resize(outerSize_.shrunkBy(margins));
    frameFitPending_ = margins.isNull();
}

QMargins TForm::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void TForm::FitToFrame() {
    // The window system may report the frame only once the window is shown;
    // the client then shrinks by it, once, so that the outer size is kept.
    if (!frameFitPending_ || windowState() != Qt::WindowNoState) return;
    const QMargins margins = FrameMargins();
    if (margins.isNull()) return;
    frameFitPending_ = false;
    resize(outerSize_.shrunkBy(margins));
}

void TForm::FitToScreen(const FormDesign& design, std::span<const DesignedControl> controls) {
    const QString family = ResolveFontFamily(QLatin1String(design.fontFamily));
    const auto fontOf = [&family](int height, bool bold) {
        QFont font(family);
        font.setBold(bold);
        font.setPixelSize(std::max(1, -height));
        return font;
    };
    const QFont windowFont = fontOf(MulDivRound(design.fontHeight, metrics_.LogicalDpi, design.pixelsPerInch), false);
    setFont(windowFont);
    const int measured = metrics_.TextHeightOf(windowFont);
    const int textHeight = measured > 0 ? measured : design.textHeight;
    const auto scaled = [&](int designed) { return MulDivRound(designed, textHeight, design.textHeight); };

    for (const DesignedControl& designed : controls) {
        QWidget& control = *designed.control;
        if (designed.fontHeight != 0) control.setFont(fontOf(scaled(designed.fontHeight), designed.bold));
        if (designed.color.isValid()) {
            QPalette palette = control.palette();
            palette.setColor(control.foregroundRole(), designed.color);
            control.setPalette(palette);
        }
        const QRect& bounds = designed.bounds;
        const int left = scaled(bounds.x());
        const int top = scaled(bounds.y());
        control.setGeometry(left, top, scaled(bounds.x() + bounds.width()) - left,
                            scaled(bounds.y() + bounds.height()) - top);
        if (auto* label = qobject_cast<TLabel*>(&control))
            label->adjustSize();
        else if (qobject_cast<QLineEdit*>(&control) != nullptr)
            control.resize(control.width(), control.sizeHint().height());
    }
    // Qt reports a hidden child's moves only once it is shown.
    static_cast<FormCanvas*>(canvas_)->UpdateExtent();
}

void TForm::ScrollToShow(const QWidget& control) { scrollArea_->ScrollToShow(control); }

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button == nullptr) {
        const QList<QPushButton*> buttons = canvas_->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        const auto found =
            std::find_if(buttons.cbegin(), buttons.cend(), [](const QPushButton* b) { return b->isDefault(); });
        if (found != buttons.cend()) button = *found;
    }
    if (button != nullptr && button->isEnabled() && button->isVisible()) button->click();
}

bool TForm::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            FitToFrame();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
    // The scroll area is the whole client area; no layout, so that the
    // canvas's extent never turns into a minimum size of the window.
    scrollArea_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

}  // namespace platform
