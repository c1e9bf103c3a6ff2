#include "platform/AnnouncementBeforeQt68.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace platform {
namespace {

// Qt before 6.8 has no announcement of its own (QAccessibleAnnouncementEvent),
// and its AT-SPI bridge drops QAccessible::Alert. What Orca speaks of an
// object without the focus is a notification being shown, and it speaks only
// the text when the notification sits in a status bar. So the window gets a
// status bar with one notification, both known only to assistive technology
// (neither is a widget), and each announcement renames the notification and
// shows it again. Built against Qt 6.8 or later, none of this is: Qt's own
// announcement speaks the text.
class Notification : public QObject {
    Q_OBJECT

public:
    Notification(QWidget& window, QObject* parent);

    QWidget& Window() const { return window_; }
    QObject* Bar() const { return parent(); }
    const QString& Text() const { return text_; }

    void Show(const QString& text) {
        text_ = text;
        // The new name first, for a reader that keeps the names it has read.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QWidget& window_;
    QString text_;
};

// The status bar or its notification: a parent, a child, a role and the
// notification's name; neither is seen, nor has a place on the screen.
class NotificationAccessible : public QAccessibleObject {
public:
    NotificationAccessible(QObject* object, const Notification& notification, QAccessible::Role role)
        : QAccessibleObject(object), notification_(notification), role_(role) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(IsBar() ? static_cast<QObject*>(&notification_.Window())
                                                             : notification_.Bar());
    }
    QAccessibleInterface* child(int index) const override {
        return IsBar() && index == 0 ? QAccessible::queryAccessibleInterface(const_cast<Notification*>(&notification_))
                                     : nullptr;
    }
    int childCount() const override { return IsBar() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IsBar() && child != nullptr && child->object() == &notification_ ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        return !IsBar() && t == QAccessible::Name ? notification_.Text() : QString();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    bool IsBar() const { return role_ == QAccessible::StatusBar; }

    const Notification& notification_;
    QAccessible::Role role_;
};

Notification::Notification(QWidget& window, QObject* parent) : QObject(parent), window_(window) {
    QAccessible::registerAccessibleInterface(new NotificationAccessible(parent, *this, QAccessible::StatusBar));
    QAccessible::registerAccessibleInterface(new NotificationAccessible(this, *this, QAccessible::Notification));
}

}  // namespace

// The screen reader of that Qt's time (Orca 43) reads what a command writes
// into the focused field from the field's own text change: a change right
// after Return it takes for text the field completed itself, and with the
// field focused a command runs by Return alone (keypad Enter is Orca's own
// key). A notification as well would say the new text twice. Orca 48 reads
// no such change, but hears Qt's announcement.
bool HeardWithoutNotification(const QWidget& control) { return control.hasFocus(); }

void AttachNotification(QWidget& window, QObject& owner) { new Notification(window, &owner); }

void ShowAsNotification(QObject& owner, const QString& text) {
    if (auto* notification = owner.findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly))
        notification->Show(text);
}

}  // namespace platform

#include "AnnouncementBeforeQt68.moc"
#endif
