#include "platform/Image.h"

#include <QAccessibleWidget>
#include <QPixmap>

namespace platform {
namespace {

// Qt's image interface for a label describes the image by the tool-tip (the
// picture has none) and places it at the label's position taken twice.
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
        return static_cast<const QLabel*>(widget())->pixmap().size().boundedTo(widget()->size());
    }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

QAccessibleInterface* ImageAccessibleFactory(const QString& /*className*/, QObject* object) {
    auto* image = dynamic_cast<TImage*>(object);
    return image != nullptr ? new ImageAccessible(image) : nullptr;
}

}  // namespace

TImage::TImage(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(&ImageAccessibleFactory), true);
    (void)factoryInstalled;
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(std::unique_ptr<TJPEGImage> picture) {
    picture_ = std::move(picture);
    setPixmap(picture_ ? QPixmap::fromImage(picture_->Image()) : QPixmap());
}

}  // namespace platform
