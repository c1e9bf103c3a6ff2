#include "platform/Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QStringList>
#include <QWidget>

namespace platform {
namespace {

const QString kAnnouncerName = QStringLiteral("platform_announcer");

// A window's announcements. To assistive technology it is a status bar
// holding one notification, named by the last announcement.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window);

    QWidget* Window() const { return static_cast<QWidget*>(parent()); }
    QObject* Notification() const { return notification_; }
    QString Text() const { return text_; }

    void Add(const QString& text) {
        if (pending_.isEmpty()) QMetaObject::invokeMethod(this, &Announcer::Speak, Qt::QueuedConnection);
        pending_.append(text);
    }

private:
    void Speak() {
        text_ = pending_.join(u' ');
        pending_.clear();
        // The new name first, for a reader that keeps the names it has read.
        QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QObject* notification_;
    QStringList pending_;
    QString text_;
};

// The status bar or its notification: a parent, a child, a role and the
// notification's name; neither has a place on the screen.
class AnnouncerAccessible : public QAccessibleObject {
public:
    AnnouncerAccessible(QObject* object, const Announcer& announcer, QAccessible::Role role)
        : QAccessibleObject(object), announcer_(announcer), role_(role) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(IsBar() ? static_cast<QObject*>(announcer_.Window())
                                                             : const_cast<Announcer*>(&announcer_));
    }
    QAccessibleInterface* child(int index) const override {
        return IsBar() && index == 0 ? QAccessible::queryAccessibleInterface(announcer_.Notification()) : nullptr;
    }
    int childCount() const override { return IsBar() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IsBar() && child != nullptr && child->object() == announcer_.Notification() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        return !IsBar() && t == QAccessible::Name ? announcer_.Text() : QString();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    bool IsBar() const { return role_ == QAccessible::StatusBar; }

    const Announcer& announcer_;
    QAccessible::Role role_;
};

Announcer::Announcer(QWidget* window) : QObject(window), notification_(new QObject(this)) {
    setObjectName(kAnnouncerName);
    QAccessible::registerAccessibleInterface(new AnnouncerAccessible(this, *this, QAccessible::StatusBar));
    QAccessible::registerAccessibleInterface(new AnnouncerAccessible(notification_, *this, QAccessible::Notification));
}

Announcer& AnnouncerOf(QWidget& window) {
    auto* announcer = dynamic_cast<Announcer*>(window.findChild<QObject*>(kAnnouncerName, Qt::FindDirectChildrenOnly));
    return announcer != nullptr ? *announcer : *new Announcer(&window);
}

}  // namespace

void Announce(QWidget& window, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty()) return;
    AnnouncerOf(window).Add(text);
}

}  // namespace platform
