#include "platform/Image.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace platform {
namespace {

// Qt would offer a plain widget as an empty client area.
class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    // What is drawn: the picture, cut off by the control's edges.
    QSize imageSize() const override {
        const TJPEGImage* picture = static_cast<const TImage*>(widget())->Picture();
        if (picture == nullptr) return {};
        return picture->Image().size().boundedTo(widget()->size());
    }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

QAccessibleInterface* ImageAccessibleFactory(const QString& /*className*/, QObject* object) {
    auto* image = dynamic_cast<TImage*>(object);
    return image != nullptr ? new ImageAccessible(image) : nullptr;
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(&ImageAccessibleFactory), true);
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) {
    picture_ = std::move(picture);
    update();
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    if (!picture_ || picture_->Image().isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_->Image());
}

}  // namespace platform
