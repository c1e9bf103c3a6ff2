// A window that another X client destroys (xdotool windowclose, or a window
// manager's kill that calls XDestroyWindow) is closed as if the user had
// closed it, instead of living on without a window on the screen: the main
// window, and an error box, whose modal loop would otherwise never end.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace platform {

class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    // Watches `window`'s native X window for as long as this object lives.
    // Elsewhere than on X11 it watches nothing.
    explicit DestroyedWindowWatch(QWidget* window);
    ~DestroyedWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
};

}  // namespace platform
