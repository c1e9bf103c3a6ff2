#include "platform/Announcement.h"

#include "platform/AnnouncementBeforeQt68.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace platform {
namespace {

const QString kAnnouncerName = QStringLiteral("platform_announcer");

// A window's announcements: the texts announced while one command runs,
// spoken together once it has returned.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QObject(window) {
        setObjectName(kAnnouncerName);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        AttachNotification(*window, *this);
#endif
    }

    void Add(const QString& text) {
        if (pending_.isEmpty()) QMetaObject::invokeMethod(this, &Announcer::Speak, Qt::QueuedConnection);
        pending_.append(text);
    }

private:
    void Speak() {
        const QString text = pending_.join(u' ');
        pending_.clear();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        ShowAsNotification(*this, text);
#else
        QAccessibleAnnouncementEvent announcement(parent(), text);
        QAccessible::updateAccessibility(&announcement);
#endif
    }

    QStringList pending_;
};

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

#include "Announcement.moc"
