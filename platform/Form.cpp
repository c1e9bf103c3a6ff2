#include "platform/Form.h"

#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/FocusInView.h"
#include "platform/FormAccessibility.h"
#include "platform/FormCanvas.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

namespace platform {

TForm::TForm(ScreenMetrics metrics)
    : QWidget(nullptr), metrics_(std::move(metrics)), scrollArea_(new FocusScrollArea(this)), canvas_(nullptr) {
    if (!metrics_.TextHeightOf) metrics_.TextHeightOf = &ScreenMetrics::MeasureTextHeight;
    InstallFormAccessibility();
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    canvas_ = new FormCanvas(scrollArea_);
    scrollArea_->setWidget(canvas_);
    SetColor(color_);
    SetFont(font_);
}

TForm::~TForm() = default;

std::vector<TControl*> TForm::Controls() const {
    std::vector<TControl*> controls;
    for (QObject* child : canvas_->children())
        if (auto* control = dynamic_cast<TControl*>(child)) controls.push_back(control);
    return controls;
}

void TForm::SetBounds(int left, int top, int width, int height) {
    // Qt positions a window by its frame, but sizes it by its client area.
    outerSize_ = QSize(std::max(0, width), std::max(0, height));
    move(left, top);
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

void TForm::KeepInsideScreen() {
    const QRect frame(frameGeometry().topLeft(), outerSize_.isValid() ? outerSize_ : frameGeometry().size());
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) screen = this->screen();
    if (screen == nullptr) return;
    const QRect kept = KeptInside(frame, screen->availableGeometry());
    if (kept.size() != frame.size())
        SetBounds(kept.x(), kept.y(), kept.width(), kept.height());
    else if (kept.topLeft() != frame.topLeft())
        move(kept.topLeft());
}

void TForm::ScrollToShow(const QWidget& control) { scrollArea_->ScrollToShow(control); }

void TForm::SetCaption(const QString& caption) {
    caption_ = caption;
    // "[*]" is Qt's modified-marker placeholder; doubled, it is shown as written.
    QString shown = caption;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(shown);
}

void TForm::SetColor(const TColor& color) {
    color_ = color;
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, color.Resolve(QApplication::palette(canvas_)));
    canvas_->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    setFont(font.ToQFont());
}

void TForm::SetBorderIcons(bool systemMenu, bool minimize, bool maximize) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (maximize) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

TButton* TForm::DefaultButton() const {
    for (TControl* control : Controls())
        if (auto* button = dynamic_cast<TButton*>(control); button != nullptr && button->isDefault()) return button;
    return nullptr;
}

void TForm::ClickDefaultButton() {
    if (TButton* button = DefaultButton(); button != nullptr && button->isEnabled() && button->isVisible())
        button->click();
}

void TForm::ChainTabOrder() {
    std::vector<TControl*> order;
    for (TControl* control : Controls())
        if (control->TabOrder()) order.push_back(control);
    std::stable_sort(order.begin(), order.end(),
                     [](const TControl* a, const TControl* b) { return *a->TabOrder() < *b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(&order[i - 1]->Widget(), &order[i]->Widget());
}

void TForm::FixScale() {
    if (measuredTextHeight_ != 0) return;
    if (metrics_.LogicalDpi != pixelsPerInch_ && pixelsPerInch_ > 0) {
        TFont font = font_;
        font.Height = MulDivRound(font.Height, metrics_.LogicalDpi, pixelsPerInch_);
        SetFont(font);
    }
    const int measured = metrics_.TextHeightOf(font_.ToQFont());
    measuredTextHeight_ = measured > 0 && textHeight_ > 0 ? measured : textHeight_ > 0 ? textHeight_ : 1;
}

int TForm::Scaled(int designed) const {
    if (measuredTextHeight_ == 0 || textHeight_ <= 0) return designed;
    return MulDivRound(designed, measuredTextHeight_, textHeight_);
}

void TForm::Loaded() {
    FixScale();
    ChainTabOrder();
    static_cast<FormCanvas*>(canvas_)->UpdateExtent();
    KeepInsideScreen();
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
