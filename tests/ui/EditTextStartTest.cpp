// A text the program sets into an edit field is shown from its first
// character, with the caret at the start, also when it is wider than the
// field: the user must not read the tail of a number for the number. The user
// can still go to its end.
#include "platform/Edit.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

constexpr int kWidth = 60;  // narrower than any of the texts below

// What the field shows at its left: the frame and the first three characters'
// width. The fourth character starts past it; the fifth differs between a
// field showing the whole text and one holding the first four characters only.
QImage LeftPart(platform::TEdit& edit, const QString& text) {
    const int columns = QFontMetrics(edit.font()).horizontalAdvance(text.left(3));
    return edit.grab().toImage().copy(0, 0, columns, edit.height());
}

}  // namespace

class EditTextStartTest : public QObject {
    Q_OBJECT

private slots:
    void setTextIsShownFromItsStart_data() {
        QTest::addColumn<QString>("earlier");  // set first and scrolled to its end, when not empty
        QTest::addColumn<QString>("text");
        QTest::newRow("an answer wider than the field") << ""
                                                        << "8,32683177655604E-51";
        QTest::newRow("after another scrolled to its end") << "8,32683177655604E-51"
                                                           << "0,524557531710824";
        QTest::newRow("the same text again") << "0,524557531710824"
                                             << "0,524557531710824";
    }
    void setTextIsShownFromItsStart() {
        QFETCH(QString, earlier);
        QFETCH(QString, text);
        platform::TEdit edit(nullptr);
        edit.SetBounds(0, 0, kWidth, 0);
        QVERIFY(QFontMetrics(edit.font()).horizontalAdvance(text) > edit.contentsRect().width());
        if (!earlier.isEmpty()) {
            edit.SetText(earlier);
            edit.end(false);
            edit.grab();  // painting scrolls the caret into view
        }

        edit.SetText(text);
        QCOMPARE(edit.cursorPosition(), 0);
        QVERIFY(!edit.hasSelectedText());

        // The same field holding the first four characters, which fit.
        platform::TEdit start(nullptr);
        start.SetBounds(0, 0, kWidth, 0);
        start.SetText(text.left(4));
        QVERIFY(QFontMetrics(start.font()).horizontalAdvance(start.text()) < start.contentsRect().width() / 2);
        const QImage expected = LeftPart(start, text);
        QCOMPARE(LeftPart(edit, text), expected);

        // End scrolls to the end, which the left part then shows instead.
        edit.end(false);
        QCOMPARE(edit.cursorPosition(), static_cast<int>(text.size()));
        QVERIFY(LeftPart(edit, text) != expected);
    }
};

QTEST_MAIN(EditTextStartTest)
#include "EditTextStartTest.moc"
