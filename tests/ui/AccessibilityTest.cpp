// What assistive technology learns about the main window through Qt's
// accessibility interface: each control's role, name and description. A
// screen reader speaks these; the window's looks tell it nothing.
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "tests/support/ZeroNotice.h"
#include "tests/ui/ShownWindow.h"

#include <QAccessible>
#include <QTest>
#include <memory>

namespace {

QAccessibleInterface* InterfaceOf(QWidget* widget) {
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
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

        QTest::newRow("X label") << "Label1" << QAccessible::StaticText << u"Х="_qs << "" << true;
        QTest::newRow("answer label") << "Label2" << QAccessible::StaticText << u"Ответ:"_qs << "" << true;
        QTest::newRow("notice, empty") << "Label3" << QAccessible::StaticText << ""
                                       << "" << true;
        QTest::newRow("heading") << "Label4" << QAccessible::StaticText << u"Решение следующего уравнения:"_qs << ""
                                 << true;
        QTest::newRow("X field") << "Edit1" << QAccessible::EditableText << u"Х="_qs
                                 << u"Кол-во вводимых символов ограничено пятью!"_qs << false;
        QTest::newRow("answer field") << "Edit2" << QAccessible::EditableText << u"Ответ:"_qs << "" << true;
        QTest::newRow("Solve") << "Button1" << QAccessible::Button << u"Решить"_qs << u"Решить уравнение!"_qs << false;
        QTest::newRow("Exit") << "Button2" << QAccessible::Button << u"ВЫХОД"_qs << u"Закрыть программу!"_qs << false;
        QTest::newRow("Clear X") << "Button3" << QAccessible::Button << "X" << u"Обнулить значение Х"_qs << false;
        // Named by the heading, described by the formula it shows.
        QTest::newRow("picture")
            << "Image1" << QAccessible::Graphic << u"Решение следующего уравнения:"_qs
            << u"Формула: кубический корень из дроби, в числителе которой (x − 0.5) в степени 1/2, "
               u"а в знаменателе квадратный корень из произведения (x − x/2) на (x + x/2) в кубе."_qs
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

    // A screen reader offers the picture as an image of the drawn size.
    void picture_is_an_image() {
        QAccessibleInterface* accessible = InterfaceOf(form_->Image1);
        QVERIFY(accessible != nullptr);
        QAccessibleImageInterface* image = accessible->imageInterface();
        QVERIFY(image != nullptr);
        QCOMPARE(image->imageSize(), form_->Image1->Picture()->Image().size());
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

    // Names and descriptions carry a caption or hint as written: Qt's own
    // fallbacks would drop a label's '&' and hand over a tool-tip's markup.
    void texts_as_written_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ampersands") << "Save & &Quit";
        QTest::newRow("markup") << "<b>1</b> &amp; <i>x</i>";
    }
    void texts_as_written() {
        QFETCH(QString, text);
        platform::TForm form;
        auto* label = new platform::TLabel(form.Canvas());
        auto* edit = new platform::TEdit(form.Canvas());
        auto* button = new platform::TButton(form.Canvas());
        label->SetBounds(8, 8, 40, 20);
        label->SetCaption(text);
        label->SetBuddy(edit);
        edit->SetBounds(120, 4, 80, 28);
        edit->SetHint(text);
        edit->SetShowHint(true);
        button->SetCaption(text);
        button->SetHint(text);
        button->SetShowHint(true);
        form.Loaded();

        QCOMPARE(InterfaceOf(label)->text(QAccessible::Name), text);
        QCOMPARE(InterfaceOf(edit)->text(QAccessible::Name), text);
        QCOMPARE(InterfaceOf(edit)->text(QAccessible::Description), text);
        QCOMPARE(InterfaceOf(button)->text(QAccessible::Name), text);
        QCOMPARE(InterfaceOf(button)->text(QAccessible::Description), text);
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
