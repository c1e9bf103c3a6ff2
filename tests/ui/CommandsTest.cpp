// The main window's commands as the user reaches them: typing through the
// key filter, Solve by Enter or click, Clear X, Exit, pasting, and the error
// box a failed Solve shows. Answers are those of a comma locale.
#include "platform/Application.h"
#include "platform/Locale.h"
#include "tests/support/KnownAnswers.h"
#include "tests/support/ZeroNotice.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/LocaleEnvironment.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kNotice = test_support::ZeroNotice();
QString AnswerFor(const char* x, char separator = ',') {
    return QString::fromStdString(test_support::AnswerFor(x, separator));
}

const QString kAnswerFor1 = AnswerFor("1");

using Keys = std::function<void(QWidget*)>;

Keys Text(const QString& typed) {
    return [=](QWidget* w) { QTest::keyClicks(w, typed); };
}
Keys Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](QWidget* w) { QTest::keyClick(w, key, modifiers); };
}
Keys Ctrl(std::initializer_list<Qt::Key> keys) {
    const QList<Qt::Key> list(keys);
    return [=](QWidget* w) {
        for (Qt::Key key : list) QTest::keyClick(w, key, Qt::ControlModifier);
    };
}

void Notify(QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(qApp, &event);
}

// What the X field and the notice hold when the X field gets the focus.
class AtFocus : public QObject {
    Q_OBJECT

public:
    TForm1* form = nullptr;
    QStringList seen;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) seen << form->Edit1->text() << form->Label3->text();
        return false;
    }
};

}  // namespace

Q_DECLARE_METATYPE(Keys)

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!LocaleEnvironment::IsInstalled("ru_RU.UTF-8")) QSKIP("needs the ru_RU.UTF-8 locale (./dev generates it)");
        locale_ = std::make_unique<LocaleEnvironment>(std::string("ru_RU.UTF-8"), std::nullopt, std::nullopt);
        application_ = MakeTestApplication("/usr/lib/eqsolver/EQSOLVER.EXE");
        QCOMPARE(platform::LocaleDecimalSeparator(), ',');
    }

    void init() {
        form_ = ShowForm1();
        application_->SetMainForm(form_.get());
        watcher_ = std::make_unique<ErrorBoxWatcher>([this] {
            return QStringList{form_->Edit1->text(), form_->Edit2->text(), form_->Label3->text()};
        });
    }

    void cleanup() {
        // An error box nobody expected is a failure of its own.
        QVERIFY2(watcher_->Boxes().empty(),
                 qPrintable(watcher_->Boxes().empty() ? QString() : watcher_->Boxes()[0].text));
        watcher_.reset();
        application_->SetMainForm(nullptr);
        form_.reset();
    }

    void answers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("answer");
        QTest::newRow("1") << "1"
                           << "1"
                           << "" << kAnswerFor1;
        QTest::newRow("0 becomes 1 with the notice") << "0"
                                                     << "1" << kNotice << kAnswerFor1;
        // The answer for what the X field holds.
        const auto row = [](const char* name, const char* typed, const char* x) {
            QTest::newRow(name) << typed << x << "" << AnswerFor(x);
        };
        row("0,5", "0.5", "0,5");
        row("0,1", "0,1", "0,1");
        row("0,001", "0.001", "0,001");
        row("0,25", "0,25", "0,25");
        row("99999", "99999", "99999");
        row("1,5", "1.5", "1,5");
    }
    void answers() {
        QFETCH(QString, typed);
        QFETCH(QString, x);
        QFETCH(QString, notice);
        QFETCH(QString, answer);
        QTest::keyClicks(form_->Edit1, typed);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->Edit1->text(), x);
        QCOMPARE(form_->Label3->text(), notice);
        QCOMPARE(form_->Edit2->text(), answer);
    }

    void noticeStaysUntilClear() {
        QTest::keyClicks(form_->Edit1, "0");
        form_->Button1->click();
        form_->Edit1->selectAll();
        QTest::keyClicks(form_->Edit1, "2");
        form_->Button1->click();
        QCOMPARE(form_->Label3->text(), kNotice);
    }

    void enter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("open");
        const int none = Qt::NoModifier;
        const int enter = Qt::Key_Return;
        QTest::newRow("in Edit1: Solve") << "Edit1" << enter << none << "1" << kAnswerFor1 << true;
        QTest::newRow("in Edit2: Solve") << "Edit2" << enter << none << "1" << kAnswerFor1 << true;
        QTest::newRow("keypad Enter in Edit1: Solve")
            << "Edit1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "1" << kAnswerFor1 << true;
        QTest::newRow("on Button1: Solve") << "Button1" << enter << none << "1" << kAnswerFor1 << true;
        QTest::newRow("on Button3: Clear X") << "Button3" << enter << none << ""
                                             << "" << true;
        QTest::newRow("on Button2: Exit") << "Button2" << enter << none << "1"
                                          << "" << false;
        QTest::newRow("Shift+Enter: nothing") << "Edit1" << enter << int(Qt::ShiftModifier) << "1"
                                              << "" << true;
        QTest::newRow("Ctrl+Enter: nothing") << "Button1" << enter << int(Qt::ControlModifier) << "1"
                                             << "" << true;
        QTest::newRow("Alt+Enter: nothing") << "Edit2" << enter << int(Qt::AltModifier) << "1"
                                            << "" << true;
    }
    void enter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, x);
        QFETCH(QString, answer);
        QFETCH(bool, open);
        QTest::keyClicks(form_->Edit1, "1");
        QWidget* focused = form_->findChild<QWidget*>(focus);
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form_->Edit1->text(), x);
        QCOMPARE(form_->Edit2->text(), answer);
        QCOMPARE(form_->isVisible(), open);
    }

    void escapeDoesNothing() {
        QTest::keyClicks(form_->Edit1, "1");
        form_->Button1->click();
        for (const char* name : {"Edit1", "Button1", "Edit2", "Button2", "Button3"}) {
            QWidget* focused = form_->findChild<QWidget*>(name);
            focused->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(focused, Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), focused);
            QVERIFY(form_->isVisible());
            QCOMPARE(form_->Edit1->text(), QStringLiteral("1"));
            QCOMPARE(form_->Edit2->text(), kAnswerFor1);
        }
    }

    void keystrokes_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("digits") << "" << 0 << 0 << Text("123") << "123";
        QTest::newRow("full stop becomes a comma") << "12" << 2 << 0 << Text(".") << "12,";
        QTest::newRow("no comma first") << "" << 0 << 0 << Text(",.") << "";
        QTest::newRow("no comma before the first digit") << "5" << 0 << 0 << Text(",") << "5";
        QTest::newRow("one comma only") << "1,5" << 1 << 0 << Text(",.") << "1,5";
        QTest::newRow("three digits after the comma") << "1,23" << 4 << 0 << Text("45") << "1,234";
        QTest::newRow("typing over a selection is judged at its start") << "1,234" << 4 << 1 << Text("5") << "1,234";
        QTest::newRow("digit before the comma") << "12,3" << 0 << 0 << Text("9") << "912,3";
        QTest::newRow("letters, blank and signs refused") << "" << 0 << 0 << Text("aE +-") << "";
        QTest::newRow("five characters at most") << "" << 0 << 0 << Text("1234567") << "12345";
        QTest::newRow("Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z do nothing")
            << "12" << 0 << 2 << Ctrl({Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z}) << "12";
        QTest::newRow("Ctrl+Z does not undo typing") << "" << 0 << 0 << Keys([](QWidget* w) {
            QTest::keyClicks(w, "12");
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        }) << "12";
        QTest::newRow("Backspace deletes") << "12" << 2 << 0 << Click(Qt::Key_Backspace) << "1";
        QTest::newRow("Delete deletes") << "12" << 0 << 0 << Click(Qt::Key_Delete) << "2";
        QTest::newRow("Home, End and arrows move the caret") << "12" << 2 << 0 << Keys([](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Home);
            QTest::keyClicks(w, "3");
            QTest::keyClick(w, Qt::Key_End);
            QTest::keyClick(w, Qt::Key_Left);
            QTest::keyClicks(w, "4");
        }) << "3142";
        QTest::newRow("character beyond one byte discarded") << "1" << 1 << 0 << Keys([](QWidget* w) {
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(QChar(0x0416)), Qt::NoModifier);
        }) << "1";
    }
    void keystrokes() {
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(Keys, keys);
        QFETCH(QString, after);
        const QString clip = QStringLiteral("99");
        QGuiApplication::clipboard()->setText(clip);
        form_->Edit1->setText(before);
        if (selectionLength > 0)
            form_->Edit1->setSelection(selectionStart, selectionLength);
        else
            form_->Edit1->setCursorPosition(selectionStart);
        keys(form_->Edit1);
        QCOMPARE(form_->Edit1->text(), after);
        QCOMPARE(QGuiApplication::clipboard()->text(), clip);
    }

    // Pasting bypasses the filter; only the five-character limit applies.
    void pasteReachesTheFieldUnfiltered() {
        QGuiApplication::clipboard()->setText("-12345,6");
        form_->Edit1->paste();
        QCOMPARE(form_->Edit1->text(), QStringLiteral("-1234"));
    }

    // An input method (ibus, fcitx, a compose key) commits its text to the
    // focus object in one event, past the key events and so past the filter.
    // The X field tells input methods that it takes none, and a commit sent
    // to it all the same leaves its text alone; typed, the same characters
    // go through the filter.
    void inputMethodCommitPassesNoFilter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters and a second comma") << "1,5"
                                                    << "ab,7,"
                                                    << "1,57";
        QTest::newRow("into the empty field") << ""
                                              << ",x9"
                                              << "9";
        QTest::newRow("a character beyond one byte") << "2" << u"\u0416"_s << "2";
    }
    void inputMethodCommitPassesNoFilter() {
        QFETCH(QString, before);
        QFETCH(QString, committed);
        QFETCH(QString, typed);
        form_->Edit1->setText(before);
        form_->Edit1->setCursorPosition(static_cast<int>(before.size()));
        QCOMPARE(QGuiApplication::focusObject(), form_->Edit1);
        // What Qt asks the focus object before an input context may work on it.
        QInputMethodQueryEvent enabled(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &enabled);
        const bool imEnabled = enabled.value(Qt::ImEnabled).toBool();

        QInputMethodEvent composing(committed, {});
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composing);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        QCOMPARE(form_->Edit1->text(), before);
        QCOMPARE(form_->Edit1->displayText(), before);
        QCOMPARE(imEnabled, false);

        for (const QChar c : committed)
            QTest::sendKeyEvent(QTest::Click, form_->Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(form_->Edit1->text(), typed);
    }

    // The answer field's text can be selected and copied, not changed.
    void answerCanBeCopied() {
        QTest::keyClicks(form_->Edit1, "1");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        form_->Edit2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->Edit2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kAnswerFor1);
        QTest::keyClicks(form_->Edit2, "7");
        QTest::keyClick(form_->Edit2, Qt::Key_Backspace);
        QCOMPARE(form_->Edit2->text(), kAnswerFor1);
    }

    void failureBox_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << false << "'' is not a valid floating point value.";
        QTest::newRow("two zeros") << "00" << false << "Floating point division by zero.";
        QTest::newRow("comma alone") << "," << true << "Floating point division by zero.";
        QTest::newRow("negative") << "-1" << true << "Invalid floating point operation.";
        QTest::newRow("beyond double range") << "2E308" << true << "Floating point overflow.";
        QTest::newRow("foreign separator") << "1.5" << true << "'1.5' is not a valid floating point value.";
        QTest::newRow("markup stays text") << "<b>1" << true << "'<b>1' is not a valid floating point value.";
    }
    void failureBox() {
        QFETCH(QString, x);
        QFETCH(bool, pasted);
        QFETCH(QString, message);
        // An answer and the notice on view first.
        QTest::keyClicks(form_->Edit1, "0");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->Edit2->text(), kAnswerFor1);

        form_->Edit1->selectAll();
        if (pasted) {
            QGuiApplication::clipboard()->setText(x);
            form_->Edit1->paste();
        } else if (x.isEmpty()) {
            QTest::keyClick(form_->Edit1, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(form_->Edit1, x);
        }
        QCOMPARE(form_->Edit1->text(), x);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);

        QCOMPARE(watcher_->Boxes().size(), std::size_t{1});
        const SeenErrorBox box = watcher_->Boxes().front();
        watcher_->Clear();
        QCOMPARE(box.title, QStringLiteral("test_ui_commands"));  // the program file's name
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.text, message);
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.parent, form_.get());
        // While the box was up: the X text as typed, the old answer, the notice.
        QCOMPARE(box.noted, (QStringList{x, kAnswerFor1, kNotice}));

        // After OK: the window is active again and goes on working.
        QTRY_COMPARE(QApplication::activeWindow(), form_.get());
        QCOMPARE(form_->Edit2->text(), kAnswerFor1);
        form_->Edit1->selectAll();
        QTest::keyClicks(form_->Edit1, "0.25");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->Edit2->text(), AnswerFor("0,25"));
        form_->Button3->click();
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->Label3->text(), QString());
    }

    void clearX() {
        QTest::keyClicks(form_->Edit1, "0");
        form_->Button1->click();
        form_->Button1->setFocus(Qt::TabFocusReason);

        AtFocus atFocus;
        atFocus.form = form_.get();
        form_->Edit1->installEventFilter(&atFocus);
        QTest::mouseClick(form_->Button3, Qt::LeftButton);
        form_->Edit1->removeEventFilter(&atFocus);

        // The notice went first; the focus came while the old text was still there.
        QCOMPARE(atFocus.seen, (QStringList{"1", ""}));
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);
        QCOMPARE(form_->Edit1->text(), QString());
        QCOMPARE(form_->Edit1->cursorPosition(), 0);
        QCOMPARE(form_->Label3->text(), QString());
        QCOMPARE(form_->Edit2->text(), kAnswerFor1);
    }

    // Exit and the close box end the event loop, with exit code 0.
    void closingTheMainFormEndsTheProgram_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Exit button") << true;
        QTest::newRow("close box") << false;
    }
    void closingTheMainFormEndsTheProgram() {
        QFETCH(bool, byButton);
        QTimer::singleShot(0, form_.get(), [this, byButton] {
            if (byButton)
                QTest::mouseClick(form_->Button2, Qt::LeftButton);
            else
                form_->close();
        });
        QTimer safety;
        connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(20000);
        QCOMPARE(application_->Run(), 0);
        QVERIFY(!form_->isVisible());
    }

    // The decimal separator follows the system's announcement of a change.
    void separatorFollowsTheLocale() {
        if (!LocaleEnvironment::IsInstalled("en_US.UTF-8")) QSKIP("needs the en_US.UTF-8 locale");
        {
            const LocaleEnvironment fullStop(std::string("en_US.UTF-8"), std::nullopt, std::nullopt);
            Notify(QEvent::LocaleChange);
            QTest::keyClicks(form_->Edit1, "1");
            QTest::keyClick(form_->Edit1, Qt::Key_Return);
            QCOMPARE(form_->Edit2->text(), AnswerFor("1", '.'));
        }
        Notify(QEvent::LocaleChange);
        QCOMPARE(platform::LocaleDecimalSeparator(), ',');
    }

private:
    std::unique_ptr<LocaleEnvironment> locale_;
    std::unique_ptr<platform::TApplication> application_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxWatcher> watcher_;
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
