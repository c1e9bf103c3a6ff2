// The key path of an edit field with a key-press handler: which keys reach
// the handler and as what byte, and what the field does with the handler's
// answer.
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/TestApplication.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Keys = std::function<void(QWidget*)>;

void Type(QWidget* widget, const QString& text, Qt::Key key = Qt::Key_unknown) {
    QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

}  // namespace

Q_DECLARE_METATYPE(Keys)

class EditKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = MakeTestApplication("edit_keys");
    }

    void init() {
        form_ = std::make_unique<platform::TForm>();
        edit_ = new platform::TEdit(form_->Canvas());
        edit_->SetBounds(10, 10, 100, 0);
        edit_->SetTabOrder(0);
        seen_.clear();
        // Keeps every key except: 'a' becomes 'b', 'x' is dropped, '#' becomes
        // Backspace, and 'e' fails.
        edit_->SetOnKeyPress([this](platform::TControl* sender, char& key) {
            QCOMPARE(sender, static_cast<platform::TControl*>(edit_));
            seen_.append(static_cast<unsigned char>(key));
            if (key == 'a') key = 'b';
            if (key == 'x') key = '\0';
            if (key == '#') key = '\b';
            if (key == 'e') throw std::runtime_error("no e here");
        });
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), edit_);
    }

    void cleanup() { form_.reset(); }

    void keys_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QList<int>>("seen");
        QTest::addColumn<QString>("after");

        auto click = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            return Keys([=](QWidget* w) { QTest::keyClick(w, key, modifiers); });
        };
        auto text = [](QString typed) { return Keys([=](QWidget* w) { QTest::keyClicks(w, typed); }); };

        QTest::newRow("digits pass") << "" << 0 << text("12") << QList<int>{'1', '2'} << "12";
        QTest::newRow("replaced key is inserted") << "" << 0 << text("a") << QList<int>{'a'} << "b";
        QTest::newRow("NUL drops the key") << "1" << 0 << text("x") << QList<int>{'x'} << "1";
        QTest::newRow("replaced by Backspace") << "12" << 0 << text("#") << QList<int>{'#'} << "1";
        QTest::newRow("Backspace is character 8") << "12" << 0 << click(Qt::Key_Backspace) << QList<int>{8} << "1";
        QTest::newRow("Ctrl+letters give 1 to 26")
            << "" << 0 << Keys([](QWidget* w) {
                   for (Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_Z})
                       QTest::keyClick(w, key, Qt::ControlModifier);
               })
            << QList<int>{1, 3, 24, 26} << "";
        QTest::newRow("Ctrl+V kept by the handler pastes")
            << "" << 0 << click(Qt::Key_V, Qt::ControlModifier) << QList<int>{22} << "42";
        QTest::newRow("keys without a character pass by the handler")
            << "123" << 0 << Keys([](QWidget* w) {
                   for (Qt::Key key : {Qt::Key_Home, Qt::Key_Delete, Qt::Key_End, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Up, Qt::Key_Down, Qt::Key_F1, Qt::Key_Escape})
                       QTest::keyClick(w, key);
                   QTest::keyClick(w, Qt::Key_1, Qt::ControlModifier);
                   QTest::keyClick(w, Qt::Key_2, Qt::AltModifier);
               })
            << QList<int>{} << "23";
        QTest::newRow("Latin-1 character is one byte")
            << "" << 0 << Keys([](QWidget* w) { Type(w, u"é"_qs); }) << QList<int>{0xE9} << u"é"_qs;
        QTest::newRow("character beyond one byte is discarded")
            << "" << 0 << Keys([](QWidget* w) { Type(w, u"Ж"_qs); Type(w, u"€"_qs); }) << QList<int>{} << "";
        QTest::newRow("several characters in one event, one by one")
            << "" << 0 << Keys([](QWidget* w) { Type(w, "1x2"); }) << QList<int>{'1', 'x', '2'} << "12";
        QTest::newRow("maximum length still applies") << "" << 2 << text("123") << QList<int>{'1', '2', '3'} << "12";
    }
    void keys() {
        QFETCH(QString, before);
        QFETCH(int, maxLength);
        QFETCH(Keys, keys);
        QFETCH(QList<int>, seen);
        QFETCH(QString, after);
        QGuiApplication::clipboard()->setText("42");
        edit_->SetMaxLength(maxLength);
        edit_->SetText(before);
        edit_->setCursorPosition(static_cast<int>(before.size()));
        keys(edit_);
        QCOMPARE(seen_, seen);
        QCOMPARE(edit_->Text(), after);
    }

    // QLineEdit copies on Ctrl+C by itself, and an application shortcut would
    // take Ctrl+B: with the handler, both reach the handler instead.
    void shortcutsGoToTheHandler() {
        int fired = 0;
        auto* action = new QAction(form_.get());
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        connect(action, &QAction::triggered, [&fired] { ++fired; });
        form_->addAction(action);
        edit_->SetText("12");
        edit_->selectAll();
        QGuiApplication::clipboard()->setText("clip");
        QTest::keyClick(edit_, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(fired, 0);
        QCOMPARE(seen_, QList<int>{2});

        // Without a handler, the same field copies as usual.
        edit_->SetOnKeyPress(nullptr);
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    }

    void failingHandlerShowsTheErrorBoxAndDropsTheKey() {
        ErrorBoxWatcher watcher;
        edit_->SetText("1");
        edit_->setCursorPosition(1);
        QTest::keyClicks(edit_, "e2");
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes().front().text, QStringLiteral("no e here."));
        QCOMPARE(edit_->Text(), QStringLiteral("12"));
    }

private:
    std::unique_ptr<platform::TApplication> application_;
    std::unique_ptr<platform::TForm> form_;
    platform::TEdit* edit_ = nullptr;
    QList<int> seen_;
};

QTEST_MAIN(EditKeysTest)
#include "EditKeysTest.moc"
