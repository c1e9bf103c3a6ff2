// A text the program writes into an edit field (the answer, the X field's
// "1") is shown from its first character, with the caret at the start, also
// when it is wider than the field: the user must not read the tail of a
// number for the number. The user can still go to its end.
#include "platform/Edit.h"
#include "tests/ui/ShownWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

// What the field shows at its left: the frame and the first three characters'
// width. The fourth character starts past it; the fifth differs between a
// field showing the whole text and one holding the first four characters only.
QImage LeftPart(QLineEdit& edit, const QString& text) {
    const int columns = QFontMetrics(edit.font()).horizontalAdvance(text.left(3));
    return edit.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, columns, edit.height());
}

}  // namespace

class AnswerStartTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowForm1(); }
    void cleanup() { form_.reset(); }

    void answerIsShownFromItsStart_data() {
        QTest::addColumn<QString>("earlier");  // solved first, and scrolled to its end, when not empty
        QTest::addColumn<QString>("x");
        // 1E300 (pasted) has an answer of twenty characters, wider than the field.
        QTest::newRow("an answer wider than the field") << ""
                                                        << "1E300";
        QTest::newRow("after another scrolled to its end") << "1E300"
                                                           << "1";
        QTest::newRow("the same answer again") << "1E300"
                                               << "1E300";
    }
    void answerIsShownFromItsStart() {
        QFETCH(QString, earlier);
        QFETCH(QString, x);
        QLineEdit& answer = *form_->Edit2;
        if (!earlier.isEmpty()) {
            Solve(earlier);
            answer.end(false);
            answer.grab();  // painting scrolls the caret into view
        }

        Solve(x);
        const QString text = answer.text();
        QVERIFY(QFontMetrics(answer.font()).horizontalAdvance(text) > answer.contentsRect().width() || x == "1");
        QCOMPARE(answer.cursorPosition(), 0);
        QVERIFY(!answer.hasSelectedText());

        // A field like it holding the first four characters, which fit.
        platform::TEdit start(nullptr);
        start.setFont(answer.font());
        start.resize(answer.size());
        start.setText(text.left(4));
        start.setCursorPosition(0);
        const QImage expected = LeftPart(start, text);
        QCOMPARE(LeftPart(answer, text), expected);

        // End scrolls to the end, which the left part then shows instead
        // where the answer is wider than the field.
        answer.end(false);
        QCOMPARE(answer.cursorPosition(), static_cast<int>(text.size()));
        if (x != "1") QVERIFY(LeftPart(answer, text) != expected);
    }

private:
    // Pastes `x` into the X field (its key filter refuses an exponent) and presses Enter.
    void Solve(const QString& x) {
        form_->Edit1->selectAll();
        QGuiApplication::clipboard()->setText(x);
        form_->Edit1->paste();
        QCOMPARE(form_->Edit1->text(), x);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QVERIFY(!form_->Edit2->text().isEmpty());
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(AnswerStartTest)
#include "AnswerStartTest.moc"
