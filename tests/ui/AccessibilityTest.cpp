// What assistive technology learns about the main window through Qt's
// accessibility interface: each control's role, name and description. A
// screen reader speaks these; the window's looks tell it nothing.
#include "platform/Edit.h"
#include "platform/ErrorBox.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "tests/support/ZeroNotice.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface* InterfaceOf(QWidget* widget) {
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// What a screen reader finds walking down from `parent`: each child, and
// whether the child names `parent` as its parent and itself as the child
// at its index.
QList<QAccessibleInterface*> ChildrenOf(QAccessibleInterface* parent) {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child == nullptr || child->parent() != parent || parent->indexOfChild(child) != i) {
            qWarning("child %d of \"%s\" does not lead back to it", i, qPrintable(parent->text(QAccessible::Name)));
            return {};
        }
        children.append(child);
    }
    return children;
}

QList<QAccessible::Role> RolesOf(const QList<QAccessibleInterface*>& interfaces) {
    QList<QAccessible::Role> roles;
    for (const QAccessibleInterface* iface : interfaces) roles.append(iface->role());
    return roles;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowForm1(); }
    void cleanup() { form_.reset(); }

    // Buttons and labels are named by their captions; the edit fields by the
    // label beside them; the picture by the label that introduces it. The
    // description is the hint, where there is one. Only the answer field of
    // the two edit fields is read-only, as text on the window always is.
    void controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("readOnly");

        QTest::newRow("X label") << "Label1" << QAccessible::StaticText << u"Х="_s << "" << true;
        QTest::newRow("answer label") << "Label2" << QAccessible::StaticText << u"Ответ:"_s << "" << true;
        QTest::newRow("notice, empty") << "Label3" << QAccessible::StaticText << ""
                                       << "" << true;
        QTest::newRow("heading") << "Label4" << QAccessible::StaticText << u"Решение следующего уравнения:"_s << ""
                                 << true;
        QTest::newRow("X field") << "Edit1" << QAccessible::EditableText << u"Х="_s
                                 << u"Кол-во вводимых символов ограничено пятью!"_s << false;
        QTest::newRow("answer field") << "Edit2" << QAccessible::EditableText << u"Ответ:"_s << "" << true;
        QTest::newRow("Solve") << "Button1" << QAccessible::Button << u"Решить"_s << u"Решить уравнение!"_s << false;
        QTest::newRow("Exit") << "Button2" << QAccessible::Button << u"ВЫХОД"_s << u"Закрыть программу!"_s << false;
        QTest::newRow("Clear X") << "Button3" << QAccessible::Button << "X" << u"Обнулить значение Х"_s << false;
        // Named by the heading, described by the formula it shows.
        QTest::newRow("picture")
            << "Image1" << QAccessible::Graphic << u"Решение следующего уравнения:"_s
            << u"Формула: кубический корень из дроби, в числителе которой (x − 0.5) в степени 1/2, "
               u"а в знаменателе квадратный корень из произведения (x − x/2) на (x + x/2) в кубе."_s
            << false;
    }
    void controls() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, readOnly);

        QWidget* widget = form_->findChild<QWidget*>(control);
        QVERIFY2(widget != nullptr, qPrintable(control));
        QAccessibleInterface* accessible = InterfaceOf(widget);
        QVERIFY(accessible != nullptr && accessible->isValid());
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
        QCOMPARE(bool(accessible->state().readOnly), readOnly);
    }

    // The window is a window to a screen reader, named by its caption; the
    // controls' surface is its one child, and the scroll area and viewport
    // that make it scroll are not there. Up and down, the tree agrees.
    void window_is_a_frame_holding_the_controls() {
        QAccessibleInterface* window = InterfaceOf(form_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Задание №2"_s);
        QCOMPARE(window->parent()->role(), QAccessible::Application);

        const QList<QAccessibleInterface*> surface = ChildrenOf(window);
        QCOMPARE(surface.size(), 1);
        QCOMPARE(surface[0]->object(), form_->Canvas());
        const QList<QAccessibleInterface*> controls = ChildrenOf(surface[0]);
        QCOMPARE(controls.size(), 10);
        for (QAccessibleInterface* control : controls) QVERIFY(control->parent() == surface[0]);
        QCOMPARE(InterfaceOf(form_->Edit1)->parent()->parent(), window);
    }

    // Made smaller than its controls, the window shows scroll bars: they are
    // children of the window too, each in the holder Qt keeps it in.
    void scroll_bars_are_the_windows_too() {
        form_->resize(150, 200);
        auto* area = form_->findChild<QScrollArea*>();
        QTRY_VERIFY(area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible());
        QAccessibleInterface* window = InterfaceOf(form_.get());
        const QList<QAccessibleInterface*> children = ChildrenOf(window);
        QCOMPARE(children.size(), 3);
        QList<QAccessibleInterface*> bars;
        for (QAccessibleInterface* holder : children.mid(1)) bars += ChildrenOf(holder);
        QCOMPARE(RolesOf(bars), QList<QAccessible::Role>({QAccessible::ScrollBar, QAccessible::ScrollBar}));

        form_->resize(600, 700);
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());
        QCOMPARE(ChildrenOf(window).size(), 1);
    }

    // Only a form's own scroll area is left out of the tree: one in another
    // window, one of no window and a second one on a form keep Qt's, the
    // widget inside a child of the viewport, a scroll bar's holder a child
    // of the scroll area.
    void other_scroll_areas_keep_qts_tree() {
        QWidget window;
        auto* inWindow = new QScrollArea(&window);
        QScrollArea alone;
        auto* onForm = new QScrollArea(form_.get());
        for (QScrollArea* area : {inWindow, &alone, onForm}) {
            area->setWidget(new QWidget);
            area->widget()->resize(400, 400);
            area->resize(100, 100);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            QAccessibleInterface* inside = InterfaceOf(area->widget());
            QVERIFY(inside != nullptr && inside->parent() != nullptr);
            QCOMPARE(inside->parent()->object(), area->viewport());
            QWidget* holder = area->verticalScrollBar()->parentWidget();
            QVERIFY(holder != area);
            QAccessibleInterface* held = InterfaceOf(holder);
            QVERIFY(held != nullptr && held->parent() != nullptr);
            QCOMPARE(held->parent()->object(), area);
        }
    }

    // What a screen reader reads of an answer entered by Tab: the whole text,
    // all of it selected, the caret at its end.
    void answer_entered_by_tab_is_selected_whole() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("2"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTest::keyClick(form_->Edit1, Qt::Key_Tab);
        QTest::keyClick(form_->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Edit2);
        QAccessibleTextInterface* text = InterfaceOf(form_->Edit2)->textInterface();
        QVERIFY(text != nullptr);
        const QString answer = form_->Edit2->text();
        QCOMPARE(answer.size(), 17);  // 0.612372435695795, with the locale's separator
        QCOMPARE(text->characterCount(), answer.size());
        QCOMPARE(text->text(0, text->characterCount()), answer);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, int(answer.size())));
        QCOMPARE(text->cursorPosition(), answer.size());
    }

    // Orca takes the end of the last run of text attributes for the end of
    // the text. The fields have no attributes of their own: one run covers
    // the text, whichever offset is asked, the caret's (-2) and the end's
    // included; past the end there is none.
    void one_attribute_run_covers_a_fields_text_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("X, 00") << "Edit1"
                               << "00";
        QTest::newRow("X, -1234") << "Edit1"
                                  << "-1234";
        QTest::newRow("X, empty") << "Edit1"
                                  << "";
        QTest::newRow("answer") << "Edit2" << u"0,524557531710824"_s;
    }
    void one_attribute_run_covers_a_fields_text() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* edit = form_->findChild<platform::TEdit*>(field);
        edit->setText(text);
        QAccessibleTextInterface* accessible = InterfaceOf(edit)->textInterface();
        QVERIFY(accessible != nullptr);
        const auto length = static_cast<int>(text.size());
        const auto runAt = [accessible](int offset) {
            int start = -3;
            int end = -3;
            const QString attributes = accessible->attributes(offset, &start, &end);
            return std::tuple(attributes, start, end);
        };
        for (int offset = 0; offset <= length; ++offset) QCOMPARE(runAt(offset), std::tuple(QString(), 0, length));
        edit->end(false);
        QCOMPARE(runAt(-2), std::tuple(QString(), 0, length));
        QCOMPARE(runAt(length + 1), std::tuple(QString(), -1, -1));
    }

    // What a screen reader gets of a field is what the field shows, where
    // Qt's own interface gives the text held: the field draws a control
    // character as a space, and a NUL ends a text on its way over D-Bus.
    void a_fields_text_is_the_text_shown() {
        const QString held = QString(u'1') + QChar(u'\0') + u'2' + QChar(u'\x1b');
        QGuiApplication::clipboard()->setText(held);
        QTest::keyClick(form_->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form_->Edit1->text(), held);
        const QString shown = form_->Edit1->displayText();
        QCOMPARE(shown, QStringLiteral("1 2 "));
        QAccessibleInterface* accessible = InterfaceOf(form_->Edit1);
        QCOMPARE(accessible->text(QAccessible::Value), shown);
        QAccessibleTextInterface* text = accessible->textInterface();
        QCOMPARE(text->characterCount(), shown.size());
        QCOMPARE(text->text(0, text->characterCount()), shown);
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), shown);
    }

    // A screen reader selects in a field as Qt's line edit does: from the
    // first offset to the second, the caret at the second.
    void a_reader_selects_in_a_field() {
        form_->Edit1->setText(QStringLiteral("12345"));
        QAccessibleTextInterface* text = InterfaceOf(form_->Edit1)->textInterface();
        text->setSelection(0, 1, 3);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(1, 3));
        QCOMPARE(text->cursorPosition(), 3);
        QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("23"));
    }

    // The fields and the picture, whose interfaces mend Qt's, lie in the form's window.
    void mended_controls_lie_in_the_window() {
        for (QWidget* control : {static_cast<QWidget*>(form_->Edit1), static_cast<QWidget*>(form_->Edit2),
                                 static_cast<QWidget*>(form_->Image1)}) {
            QVERIFY(form_->windowHandle() != nullptr);
            QCOMPARE(InterfaceOf(control)->window(), form_->windowHandle());
        }
    }

    // A form of labels alone is a window holding its surface too.
    void a_form_of_labels_is_a_window_too() {
        platform::TForm form;
        auto* label = new platform::TLabel(form.Canvas());
        label->setText(QStringLiteral("A"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAccessibleInterface* window = InterfaceOf(&form);
        QCOMPARE(window->role(), QAccessible::Window);
        const QList<QAccessibleInterface*> surface = ChildrenOf(window);
        QCOMPARE(surface.size(), 1);
        QCOMPARE(surface[0]->object(), form.Canvas());
        const QList<QAccessibleInterface*> controls = ChildrenOf(surface[0]);
        QCOMPARE(controls.size(), 1);
        QCOMPARE(controls[0]->text(QAccessible::Name), QStringLiteral("A"));
    }

    // A screen reader offers the picture as an image of the drawn size.
    void picture_is_an_image() {
        QAccessibleInterface* accessible = InterfaceOf(form_->Image1);
        QVERIFY(accessible != nullptr);
        QAccessibleImageInterface* image = accessible->imageInterface();
        QVERIFY(image != nullptr);
        QCOMPARE(image->imageSize(), form_->Image1->pixmap().size());
        QCOMPARE(image->imageDescription(), accessible->text(QAccessible::Name));
        QCOMPARE(image->imagePosition(), form_->Image1->mapToGlobal(QPoint(0, 0)));
    }

    // The zero notice appears in a label that was empty: it is read out as
    // that label's name.
    void notice_is_named() {
        QTest::keyClicks(form_->Edit1, QStringLiteral("0"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(InterfaceOf(form_->Label3)->text(QAccessible::Name), test_support::ZeroNotice());
    }

    // The error box: Qt's alert, named by its title, whose text is its
    // message as its label is heard (a NUL left out), with one run of
    // attributes over all of it: what a screen reader reads after the title.
    void error_box_text_is_its_message_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a failure") << u"Floating point division by zero"_s << u"Floating point division by zero."_s;
        QTest::newRow("with a NUL") << u"'1\u00002' is not a valid floating point value"_s
                                    << u"'12' is not a valid floating point value."_s;
    }
    void error_box_text_is_its_message() {
        QFETCH(const QString, message);
        QFETCH(const QString, heard);
        const ErrorBoxWatcher watcher([] {
            QMessageBox* shown = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* one = qobject_cast<QMessageBox*>(window); one != nullptr && one->isVisible()) shown = one;
            QAccessibleInterface* box = InterfaceOf(shown);
            QAccessibleTextInterface* text = box != nullptr ? box->textInterface() : nullptr;
            if (text == nullptr) return QStringList{u"no text"_s};
            int start = -1;
            int end = -1;
            text->attributes(0, &start, &end);
            return QStringList{QString::number(box->role()), box->text(QAccessible::Name),
                               text->text(0, text->characterCount()), u"%1-%2"_s.arg(start).arg(end)};
        });
        platform::ShowErrorBox(form_.get(), u"eqsolver"_s, message);
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes()[0].heardText, heard);
        QCOMPARE(watcher.Boxes()[0].noted, (QStringList{QString::number(QAccessible::AlertMessage), u"eqsolver"_s,
                                                        heard, u"0-%1"_s.arg(heard.size())}));
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
