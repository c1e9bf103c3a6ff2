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
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Keys = std::function<void(QWidget*)>;

void Type(QWidget* widget, const QString& text, Qt::Key key = Qt::Key_unknown) {
    QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

// The key presses, the modifier keys' own aside, that reach `widget`
// unclaimed by the widgets inside it.
class KeyPressesSeen : public QObject {
    Q_OBJECT

public:
    explicit KeyPressesSeen(QWidget* widget) { widget->installEventFilter(this); }
    QList<QKeyCombination> presses;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
                break;
            default:
                presses.append(key->keyCombination());
        }
        return false;
    }
};

}  // namespace

Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(QKeyCombination)

class EditKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application_ = MakeTestApplication("edit_keys"); }

    void init() {
        form_ = std::make_unique<platform::TForm>();
        edit_ = new platform::TEdit(form_->Canvas());
        edit_->setGeometry(10, 10, 100, 30);
        seen_.clear();
        // Keeps every key except: 'a' becomes 'b', 'x' is dropped, '#' becomes
        // Backspace, and 'e' fails.
        edit_->SetKeyPressHandler([this](platform::TEdit* sender, char& key) {
            QCOMPARE(sender, edit_);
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
        QTest::newRow("Ctrl+H is character 8 and deletes back")
            << "12,34" << 0 << click(Qt::Key_H, Qt::ControlModifier) << QList<int>{8} << "12,3";
        QTest::newRow("Ctrl+letters give 1 to 26") << "" << 0 << Keys([](QWidget* w) {
            for (Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_Z})
                QTest::keyClick(w, key, Qt::ControlModifier);
        }) << QList<int>{1, 3, 24, 26} << "";
        QTest::newRow("the classic clipboard keys pass by the handler") << "12" << 0 << Keys([](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(w, Qt::Key_Insert, Qt::ControlModifier);  // copies "2"
            QTest::keyClick(w, Qt::Key_Delete, Qt::ShiftModifier);    // cuts "2"
            QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);    // pastes it back
            QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);    // and again
        }) << QList<int>{} << "122";
        QTest::newRow("keys without a character pass by the handler") << "123" << 0 << Keys([](QWidget* w) {
            for (Qt::Key key : {Qt::Key_Home, Qt::Key_Delete, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                Qt::Key_Down, Qt::Key_F1, Qt::Key_Escape})
                QTest::keyClick(w, key);
            QTest::keyClick(w, Qt::Key_1, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_2, Qt::AltModifier);
        }) << QList<int>{} << "23";
        QTest::newRow("Latin-1 character is one byte")
            << "" << 0 << Keys([](QWidget* w) { Type(w, u"é"_s); }) << QList<int>{0xE9} << u"é"_s;
        // The first character after the C1 controls (U+0080 to U+009F).
        QTest::newRow("no-break space is one byte")
            << "" << 0 << Keys([](QWidget* w) { Type(w, u"\u00A0"_s); }) << QList<int>{0xA0} << u"\u00A0"_s;
        QTest::newRow("character beyond one byte is discarded") << "" << 0 << Keys([](QWidget* w) {
            Type(w, u"Ж"_s);
            Type(w, u"€"_s);
        }) << QList<int>{} << "";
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
        if (maxLength > 0) edit_->setMaxLength(maxLength);
        edit_->setText(before);
        edit_->setCursorPosition(static_cast<int>(before.size()));
        keys(edit_);
        QCOMPARE(seen_, seen);
        QCOMPARE(edit_->text(), after);
    }

    // The keys that type no character and that a classic edit field did not
    // know: with a handler they change nothing, whatever QLineEdit would do
    // with them, and go on to the form. Ctrl+D, Ctrl+K, Ctrl+U and the like
    // type a character and so are the handler's (see keys).
    void keysWithoutCharacterStayOutOfTheField_data() {
        QTest::addColumn<QKeyCombination>("key");
        const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(name) << QKeyCombination(modifiers, key);
        };
        row("Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier);
        row("Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier);
        row("Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier);
        row("Alt+Shift+Backspace", Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
        row("Meta+Backspace", Qt::Key_Backspace, Qt::MetaModifier);
        row("Meta+Delete", Qt::Key_Delete, Qt::MetaModifier);
        row("Ctrl+Shift+Insert", Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        row("Ctrl+Shift+Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        row("Undo key", Qt::Key_Undo);
        row("Redo key", Qt::Key_Redo);
        row("Cut key", Qt::Key_Cut);
        row("Paste key", Qt::Key_Paste);
        row("F14, Undo on Sun keyboards", Qt::Key_F14);
        row("F18, Paste on Sun keyboards", Qt::Key_F18);
        row("F20, Cut on Sun keyboards", Qt::Key_F20);
        // And whatever this platform binds to a command that changes the text,
        // except the classic ones (Delete, Shift+Delete, Shift+Insert).
        const QList<QKeyCombination> classic{QKeyCombination(Qt::Key_Delete),
                                             QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete),
                                             QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)};
        for (const auto command :
             {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Delete,
              QKeySequence::Backspace, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
              QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine}) {
            for (const QKeySequence& binding : QKeySequence::keyBindings(command)) {
                if (binding.count() != 1 || classic.contains(binding[0])) continue;
                const QByteArray name = "bound: " + binding.toString().toUtf8();
                QTest::newRow(name.constData()) << binding[0];
            }
        }
    }
    void keysWithoutCharacterStayOutOfTheField() {
        QFETCH(QKeyCombination, key);
        // Every character is dropped, so no key may change the text through
        // the handler either. Undo and redo both have something to do, the
        // caret stands inside the text, the clipboard and the selection have
        // a text to paste.
        edit_->SetKeyPressHandler([this](platform::TEdit*, char& key) {
            seen_.append(static_cast<unsigned char>(key));
            key = '\0';
        });
        edit_->setText("12,3");
        edit_->end(false);
        edit_->insert("4");
        QGuiApplication::clipboard()->setText("5");
        edit_->paste();
        edit_->undo();
        QCOMPARE(edit_->text(), QStringLiteral("12,34"));
        QVERIFY(edit_->isUndoAvailable() && edit_->isRedoAvailable());
        edit_->setCursorPosition(3);
        QGuiApplication::clipboard()->setText("99");
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText("99", QClipboard::Selection);
        KeyPressesSeen form(form_->Canvas());

        // Without a text, which QTest cannot make up for keys such as Undo.
        QTest::sendKeyEvent(QTest::Click, edit_, key.key(), QString(), key.keyboardModifiers());
        QCOMPARE(edit_->text(), QStringLiteral("12,34"));
        QCOMPARE(edit_->cursorPosition(), 3);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
        if (!seen_.isEmpty()) return;  // typed a character, which the handler dropped
        QCOMPARE(form.presses, QList<QKeyCombination>{key});
    }

    // A form's shortcut on a key the field refuses still fires; QLineEdit
    // would claim Alt+Backspace for its Undo where that is bound to it.
    void refusedKeysLeaveShortcutsToTheForm() {
        int fired = 0;
        auto* action = new QAction(form_.get());
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
        connect(action, &QAction::triggered, [&fired] { ++fired; });
        form_->addAction(action);
        QTest::keyClicks(edit_, "12");
        QTest::keyClick(edit_, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(fired, 1);
        QCOMPARE(edit_->text(), QStringLiteral("12"));
    }

    // Without a handler the field keeps all of QLineEdit's keys.
    void withoutHandlerAllKeysEdit() {
        edit_->SetKeyPressHandler(nullptr);
        edit_->setText("12 34");
        edit_->end(false);
        QTest::keyClick(edit_, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(edit_->text(), QStringLiteral("12 "));
        QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit_->text(), QStringLiteral("12 34"));
    }

    // Without a handler the field takes input methods as QLineEdit does, and
    // answers their queries as QLineEdit answers them.
    void withoutHandlerInputMethodsAsQt() {
        edit_->SetKeyPressHandler(nullptr);
        QLineEdit qt;
        for (QLineEdit* field : {static_cast<QLineEdit*>(edit_), &qt}) {
            field->setText("12,5");
            field->setSelection(1, 2);
        }
        for (const Qt::InputMethodQuery query :
             {Qt::ImEnabled, Qt::ImCursorPosition, Qt::ImAnchorPosition, Qt::ImSurroundingText, Qt::ImCurrentSelection,
              Qt::ImMaximumTextLength, Qt::ImHints, Qt::ImReadOnly})
            QCOMPARE(edit_->inputMethodQuery(query), qt.inputMethodQuery(query));
        QVERIFY(edit_->inputMethodQuery(Qt::ImEnabled).toBool());
        QInputMethodEvent commit;
        commit.setCommitString("x");
        QCoreApplication::sendEvent(edit_, &commit);
        QCOMPARE(edit_->text(), QStringLiteral("1x5"));
    }

    // QLineEdit copies on Ctrl+C by itself, and an application shortcut would
    // take Ctrl+B: with the handler, both reach the handler instead.
    void shortcutsGoToTheHandler() {
        int fired = 0;
        auto* action = new QAction(form_.get());
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        connect(action, &QAction::triggered, [&fired] { ++fired; });
        form_->addAction(action);
        edit_->setText("12");
        edit_->selectAll();
        QGuiApplication::clipboard()->setText("clip");
        QTest::keyClick(edit_, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(fired, 0);
        QCOMPARE(seen_, QList<int>{2});

        // Without a handler, the same field copies as usual.
        edit_->SetKeyPressHandler(nullptr);
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    }

    // Qt's context menu names a shortcut beside Undo, Redo, Cut, Copy, Paste
    // and Select All, each a key the field with a handler refuses: the menu
    // shows the same entries without them, and they do what they did.
    // Without a handler the field keeps Qt's menu as it is.
    void contextMenuNamesNoRefusedKey() {
        edit_->setText("12");
        edit_->selectAll();
        const std::unique_ptr<QMenu> qt(edit_->createStandardContextMenu());
        const QStringList qtEntries = Entries(*qt);
        QVERIFY2(qtEntries.filter(QStringLiteral("\t")).size() >= 5, qPrintable(qtEntries.join(u'|')));

        QMenu* shown = OpenContextMenu();
        QVERIFY(shown != nullptr);
        QStringList withoutKeys;
        for (const QString& entry : qtEntries) withoutKeys.append(entry.section(u'\t', 0, 0));
        QCOMPARE(Entries(*shown), withoutKeys);
        QGuiApplication::clipboard()->setText("clip");
        QAction* copy = Entry(*shown, "&Copy");
        QVERIFY2(copy != nullptr, qPrintable(Entries(*shown).join(u'|')));
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
        shown->close();

        edit_->SetKeyPressHandler(nullptr);
        shown = OpenContextMenu();
        QVERIFY(shown != nullptr);
        QCOMPARE(Entries(*shown), qtEntries);
        shown->close();
    }

    void failingHandlerShowsTheErrorBoxAndDropsTheKey() {
        ErrorBoxWatcher watcher;
        edit_->setText("1");
        edit_->setCursorPosition(1);
        QTest::keyClicks(edit_, "e2");
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes().front().text, QStringLiteral("no e here."));
        QCOMPARE(edit_->text(), QStringLiteral("12"));
    }

private:
    // The menu the field opens for a context-menu request, as a right click
    // or the Menu key makes one.
    QMenu* OpenContextMenu() {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), edit_->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit_, &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QStringList Entries(const QMenu& menu) {
        QStringList entries;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator()) entries.append(action->text());
        return entries;
    }
    static QAction* Entry(const QMenu& menu, const char* name) {
        for (QAction* action : menu.actions())
            if (action->text().section(u'\t', 0, 0) == QLatin1String(name)) return action;
        return nullptr;
    }

    std::unique_ptr<platform::TApplication> application_;
    std::unique_ptr<platform::TForm> form_;
    platform::TEdit* edit_ = nullptr;
    QList<int> seen_;
};

QTEST_MAIN(EditKeysTest)
#include "EditKeysTest.moc"
