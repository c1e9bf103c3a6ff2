#include "platform/Announcement.h"

#include "platform/AnnouncementBeforeQt68.h"

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace platform {
namespace {

const QString kAnnouncerName = QStringLiteral("platform_announcer");

// A window's announcements: the texts announced while one command runs,
// spoken once it has returned, one utterance a control.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window) : QObject(window) {
        setObjectName(kAnnouncerName);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        AttachNotification(*window, *this);
#endif
    }

    void Add(QWidget& control, const QString& text) {
        if (pending_.empty()) QMetaObject::invokeMethod(this, &Announcer::Speak, Qt::QueuedConnection);
        for (Utterance& utterance : pending_) {
            if (utterance.control == &control) {
                utterance.texts.append(text);
                return;
            }
        }
        pending_.push_back({&control, {text}});
    }

private:
    struct Utterance {
        QPointer<QWidget> control;  // gone with its window's command, it is not spoken
        QStringList texts;
    };

    void Speak() {
        const std::vector<Utterance> utterances = std::move(pending_);
        pending_.clear();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QStringList notified;
        for (const Utterance& utterance : utterances)
            if (utterance.control != nullptr && !HeardWithoutNotification(*utterance.control))
                notified.append(utterance.texts.join(u' '));
        if (!notified.isEmpty()) ShowAsNotification(*this, notified.join(u' '));
#else
        for (const Utterance& utterance : utterances) {
            if (utterance.control == nullptr) continue;
            QAccessibleAnnouncementEvent announcement(utterance.control, utterance.texts.join(u' '));
            QAccessible::updateAccessibility(&announcement);
        }
#endif
    }

    std::vector<Utterance> pending_;
};

Announcer& AnnouncerOf(QWidget& window) {
    auto* announcer = dynamic_cast<Announcer*>(window.findChild<QObject*>(kAnnouncerName, Qt::FindDirectChildrenOnly));
    return announcer != nullptr ? *announcer : *new Announcer(&window);
}

}  // namespace

void Announce(QWidget& control, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty()) return;
    AnnouncerOf(*control.window()).Add(control, text);
}

}  // namespace platform

#include "Announcement.moc"
