// Keyboard focus in the main window: the first focus, Tab and Shift+Tab
// through the tab order, the arrow keys on buttons, and edit fields entered
// by Tab selecting their text.
#include "tests/ui/ShownWindow.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {

QString FocusedName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowForm1(); }
    void cleanup() { form_.reset(); }

    void firstFocusIsEdit1() {
        QCOMPARE(FocusedName(), QStringLiteral("Edit1"));
        QVERIFY(form_->Edit1->text().isEmpty());
        QVERIFY(form_->Edit2->text().isEmpty());
        QVERIFY(form_->Label3->text().isEmpty());
    }

    void keysMoveTheFocus_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("visited");
        const int none = Qt::NoModifier;
        QTest::newRow("Tab forward, wrapping")
            << int(Qt::Key_Tab) << none << QStringList{"Button1", "Edit2", "Button2", "Button3", "Edit1", "Button1"};
        QTest::newRow("Shift+Tab backward, wrapping")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
            << QStringList{"Button3", "Button2", "Edit2", "Button1", "Edit1", "Button3"};
    }
    void keysMoveTheFocus() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, visited);
        QStringList seen;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            seen << FocusedName();
        }
        QCOMPARE(seen, visited);
    }

    void arrowsOnButtons_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Right: next") << "Button1" << int(Qt::Key_Right) << "Edit2";
        QTest::newRow("Down: next") << "Button2" << int(Qt::Key_Down) << "Button3";
        QTest::newRow("Down wraps") << "Button3" << int(Qt::Key_Down) << "Edit1";
        QTest::newRow("Left: previous") << "Button1" << int(Qt::Key_Left) << "Edit1";
        QTest::newRow("Up: previous") << "Button3" << int(Qt::Key_Up) << "Button2";
    }
    void arrowsOnButtons() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        form_->findChild<QWidget*>(from)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(FocusedName(), from);
        Press(Qt::Key(key));
        QCOMPARE(FocusedName(), to);
    }

    void editFieldsKeepTheArrows() {
        form_->Edit1->setText("123");
        form_->Edit1->setCursorPosition(1);
        Press(Qt::Key_Right);
        QCOMPARE(form_->Edit1->cursorPosition(), 2);
        Press(Qt::Key_Left);
        QCOMPARE(form_->Edit1->cursorPosition(), 1);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            Press(key);
            QCOMPARE(FocusedName(), QStringLiteral("Edit1"));
        }
    }

    void tabIntoAnEditFieldSelectsAll() {
        form_->Edit1->setText("12");
        form_->Edit2->setText("0,5");
        Press(Qt::Key_Tab);  // Button1
        Press(Qt::Key_Tab);  // Edit2
        QCOMPARE(FocusedName(), QStringLiteral("Edit2"));
        QCOMPARE(form_->Edit2->selectedText(), QStringLiteral("0,5"));
        Press(Qt::Key_Backtab, Qt::ShiftModifier);  // Button1
        Press(Qt::Key_Backtab, Qt::ShiftModifier);  // Edit1
        QCOMPARE(FocusedName(), QStringLiteral("Edit1"));
        QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("12"));
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"
