// What Solve tells a screen reader beyond the focus, with Qt's accessibility
// bridge running on the AT-SPI bus (run_on_x.sh --a11y): after each Solve
// one notification shows, named by the answer, or by the zero notice and the
// answer; the focus stays and no widget appears. The events are caught on
// their way to the bridge, as a screen reader would receive them.
#include "tests/support/ZeroNotice.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

namespace {

// The names of the notifications shown so far, each as it read when shown,
// and the role of its parent.
struct Shown {
    QString name;
    QAccessible::Role parentRole;
    QAccessibleInterface* grandparent;
};
QList<Shown> shown;

void Catch(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() != QAccessible::ObjectShow || iface == nullptr || iface->role() != QAccessible::Notification)
        return;
    QAccessibleInterface* parent = iface->parent();
    shown.append({iface->text(QAccessible::Name), parent != nullptr ? parent->role() : QAccessible::NoRole,
                  parent != nullptr ? parent->parent() : nullptr});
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
        QCOMPARE(shown[0].parentRole, QAccessible::StatusBar);
        QCOMPARE(shown[0].grandparent, QAccessible::queryAccessibleInterface(form_.get()));
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);

        // The same answer again is spoken again: each Solve writes it anew.
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names().size(), 2);
        QCOMPARE(shown[1].name, form_->Edit2->text());
    }

    // The zero rule: the notice and the answer in one notification, in the
    // order they appear.
    void zero_notice() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("0"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names(), QStringList{test_support::ZeroNotice() + u' ' + form_->Edit2->text()});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Names().size(), 1);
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

        form_->Edit1->SetText(QStringLiteral("2"));
        form_->Button1->setFocus();
        QTest::keyClick(form_->Button1, Qt::Key_Space);
        QTRY_COMPARE(Names(), QStringList{form_->Edit2->text()});
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
    }

    // Clear X writes no answer and announces nothing.
    void clear_x() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("0"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTRY_COMPARE(Names().size(), 1);
        form_->Button3->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Names().size(), 1);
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
