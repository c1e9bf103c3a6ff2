// What Solve tells a screen reader of what it wrote, with Qt's accessibility
// bridge running on the AT-SPI bus (run_on_x.sh --a11y): after each Solve
// the answer, or the new X and then the zero notice with the answer; the
// focus stays and no widget appears. The events are caught on their way to
// the bridge, as a screen reader would receive them.
#include "tests/support/ZeroNotice.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What was announced so far, each text as a screen reader received it, and
// what it came from: the control, or the window. Before Qt 6.8 an
// announcement is a notification shown (platform/AnnouncementBeforeQt68.cpp),
// which comes from its window: then also the notification, its parent's role
// and the events it sent, in order.
struct Shown {
    QString name;
    QAccessibleInterface* source;
    QAccessibleInterface* notification;
    QAccessible::Role parentRole;
};
QList<Shown> shown;
QList<QAccessible::Event> notificationEvents;

void Catch(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) return;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (iface->role() != QAccessible::Notification) return;
    notificationEvents.append(event->type());
    if (event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* parent = iface->parent();
    shown.append({iface->text(QAccessible::Name), parent != nullptr ? parent->parent() : nullptr, iface,
                  parent != nullptr ? parent->role() : QAccessible::NoRole});
#else
    if (event->type() != QAccessible::Announcement) return;
    shown.append({static_cast<QAccessibleAnnouncementEvent*>(event)->message(), iface, nullptr, QAccessible::NoRole});
#endif
}

QStringList Names() {
    QStringList names;
    for (const Shown& one : shown) names.append(one.name);
    return names;
}

}  // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 15000);
        QAccessible::installUpdateHandler(&Catch);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void init() {
        form_ = ShowForm1();
        application_->SetMainForm(form_.get());
        watcher_ = std::make_unique<ErrorBoxWatcher>();
        widgets_ = form_->findChildren<QWidget*>();
        shown.clear();
        notificationEvents.clear();
    }
    void cleanup() {
        // No widget was added to speak: nothing new for the eye.
        QCOMPARE(form_->findChildren<QWidget*>(), widgets_);
        QVERIFY2(watcher_->Boxes().empty(), "an error box nobody expected");
        watcher_.reset();
        application_->SetMainForm(nullptr);
        form_.reset();
    }

    // Enter speaks the answer, once, from a status bar of the window; the
    // focus stays in the X field.
    void answer() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("1"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names(), QStringList{form_->Edit2->text()});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Names().size(), 1);
        QCOMPARE(shown[0].source, QAccessible::queryAccessibleInterface(form_.get()));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(shown[0].parentRole, QAccessible::StatusBar);
#endif
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);

        // The same answer again is spoken again: each Solve writes it anew.
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names().size(), 2);
        QCOMPARE(shown[1].name, form_->Edit2->text());
    }

    // Before Qt 6.8: the status bar and its notification are there for
    // assistive technology alone, invisible and so not showing to it; an
    // announcement names the notification, not the bar, and sends the new
    // name before it shows the notification, for a reader that keeps the
    // names it has read.
    void notification_is_heard_not_seen() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QTest::keyClicks(form_->Edit1, QStringLiteral("1"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names().size(), 1);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names().size(), 2);
        using Event = QAccessible::Event;
        QCOMPARE(notificationEvents, (QList<Event>{QAccessible::NameChanged, QAccessible::ObjectShow,
                                                   QAccessible::NameChanged, QAccessible::ObjectShow}));
        QAccessibleInterface* notification = shown[1].notification;
        QAccessibleInterface* bar = notification->parent();
        for (QAccessibleInterface* announcer : {notification, bar}) {
            QVERIFY(announcer->state().invisible);
            QVERIFY(!announcer->rect().isValid());
        }
        QCOMPARE(notification->text(QAccessible::Name), form_->Edit2->text());
        QCOMPARE(bar->text(QAccessible::Name), QString());
#else
        QSKIP("Qt announces the text itself: there is no notification");
#endif
    }

    // The zero rule, by Enter in the X field and by the Solve button: the new
    // X from the X field, then the notice and the answer from the window,
    // together, in the order they appear. Before Qt 6.8 a screen reader hears
    // the new X of the focused field from the field's own change, and no
    // notification repeats it; of the field without the focus, one
    // notification says all three.
    void zero_notice_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Enter in the X field") << false;
        QTest::newRow("the Solve button") << true;
    }
    void zero_notice() {
        QFETCH(const bool, byButton);
        QTest::keyClicks(form_->Edit1, QStringLiteral("0"));
        if (byButton) {
            form_->Button1->setFocus();
            QTest::keyClick(form_->Button1, Qt::Key_Space);
        } else {
            QTest::keyClick(form_->Edit1, Qt::Key_Return);
        }
        QCOMPARE(form_->Edit1->text(), QStringLiteral("1"));
        const QString noticeAndAnswer = test_support::ZeroNotice() + u' ' + form_->Edit2->text();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        const QStringList expected{byButton ? u"1 "_s + noticeAndAnswer : noticeAndAnswer};
        const QList<QAccessibleInterface*> sources{window};
#else
        const QStringList expected{u"1"_s, noticeAndAnswer};
        const QList<QAccessibleInterface*> sources{QAccessible::queryAccessibleInterface(form_->Edit1), window};
#endif
        QTRY_COMPARE(Names(), expected);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Names(), expected);
        for (qsizetype i = 0; i < sources.size(); ++i) QCOMPARE(shown[i].source, sources[i]);
    }

    // A failure shows its error box, which a screen reader reads itself;
    // nothing is announced. The Solve button, pressed, speaks as Enter does.
    void failure_then_button() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("00"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(watcher_->Boxes().size(), std::size_t{1});
        watcher_->Clear();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Names(), QStringList());

        form_->Edit1->setText(QStringLiteral("2"));
        form_->Button1->setFocus();
        QTest::keyClick(form_->Button1, Qt::Key_Space);
        QTRY_COMPARE(Names(), QStringList{form_->Edit2->text()});
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
    }

    // Clear X writes no answer and announces nothing.
    void clear_x() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("0"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_VERIFY(!Names().isEmpty());
        QCoreApplication::sendPostedEvents();
        const QStringList solved = Names();
        form_->Button3->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Names(), solved);
    }

public:
    explicit AnnouncementTest(platform::TApplication* application) : application_(application) {}

private:
    platform::TApplication* application_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxWatcher> watcher_;
    QList<QWidget*> widgets_;
};

int main(int argc, char** argv) {
    const auto application = MakeTestApplication("eqsolver");
    AnnouncementTest test(application.get());
    return QTest::qExec(&test, argc, argv);
}

#include "AnnouncementTest.moc"
