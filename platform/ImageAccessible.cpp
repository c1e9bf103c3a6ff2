#include "platform/ImageAccessible.h"

#include "platform/DelegatingAccessible.h"
#include "platform/Image.h"

#include <QPixmap>

namespace platform {
namespace {

// Qt's answers, but a graphic even before it has a picture and not marked
// read-only (Qt's label is, as text: a picture is no text), described by its
// name (Qt's label describes an image by its tool-tip, which the picture has
// none of), and of the size drawn: the picture cut off by the control's edges.
class ImageAccessible : public DelegatingAccessible, public QAccessibleImageInterface {
public:
    ImageAccessible(QAccessibleInterface& qt, TImage& image) : DelegatingAccessible(qt), image_(image) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return DelegatingAccessible::interface_cast(type);
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state = DelegatingAccessible::state();
        state.readOnly = false;
        return state;
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return image_.pixmap().size().boundedTo(image_.size()); }
    // Qt's label places its image at mapToGlobal(pos()), the label's position
    // counted twice. Measured in Qt 6.4.2, 6.8.2 and 6.11.2 (Debian 12, 13,
    // unstable) and still so in the source of 6.12.0; no report of it was
    // found in Qt's tracker. A Qt past that
    // answers for itself, and AccessibilityTest's picture case tells whether
    // it has mended the place.
    QPoint imagePosition() const override {
#if QT_VERSION < QT_VERSION_CHECK(6, 13, 0)
        return image_.mapToGlobal(QPoint(0, 0));
#else
        return QtOwn().imageInterface()->imagePosition();
#endif
    }

private:
    TImage& image_;
};

}  // namespace

QAccessibleInterface* NewImageAccessible(TImage& image) {
    QAccessibleInterface* qt = QtOwnAccessible(image);
    return qt != nullptr ? new ImageAccessible(*qt, image) : nullptr;
}

}  // namespace platform
