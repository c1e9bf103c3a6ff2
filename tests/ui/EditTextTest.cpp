// What an edit field holds, whichever way a text arrives (set by the
// program, pasted from the menu or with Shift+Insert, dropped, committed by
// an input method): whole characters only, since its length limit counts
// UTF-16 units and can cut a surrogate pair, whose half the field drops; and
// one line only, the text up to its first line break. A pasted, committed or
// set text leaves the caret after its last character kept.
#include "platform/Edit.h"
#include "platform/EditTextValidator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Arrival { Set, MenuPaste, ShiftInsert, Dropped, Committed };

constexpr int kNoLimit = 32767;  // QLineEdit's maxLength without a limit

}  // namespace

Q_DECLARE_METATYPE(Arrival)

class EditTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() { edit_ = std::make_unique<platform::TEdit>(nullptr); }
    void cleanup() { edit_.reset(); }

    void textKeepsWholeCharacters_data() {
        AddColumns();
        const QString emoji = u"\U0001F600"_s;
        QTest::newRow("set, cut inside a pair") << Arrival::Set << 5 << "" << 0 << "1234" + emoji << "1234" << 4;
        QTest::newRow("set, a lone high surrogate inside") << Arrival::Set << 0 << "" << 0
                                                           << u"1\xD83D"
                                                              "2"_s
                                                           << "12" << 2;
        QTest::newRow("set, a lone low surrogate inside") << Arrival::Set << 0 << "" << 0
                                                          << u"1\xDE00"
                                                             "2"_s
                                                          << "12" << 2;
        QTest::newRow("set, whole pairs stay")
            << Arrival::Set << 0 << "" << 0 << emoji + "1" + emoji << emoji + "1" + emoji << 5;
        QTest::newRow("pasted at the caret, cut inside a pair")
            << Arrival::MenuPaste << 5 << "12" << 1 << emoji + emoji << "1" + emoji + "2" << 3;
        QTest::newRow("pasted, fitting whole")
            << Arrival::MenuPaste << 5 << "1" << 1 << emoji + emoji << "1" + emoji + emoji << 5;
        QTest::newRow("committed, cut inside a pair")
            << Arrival::Committed << 5 << "" << 0 << "1234" + emoji << "1234" << 4;
    }
    void textKeepsWholeCharacters() { Check(); }

    void textEndsAtItsFirstLineBreak_data() {
        AddColumns();
        const auto pasted = [](const char* name, const QString& text, const QString& after) {
            QTest::newRow(name) << Arrival::MenuPaste << 0 << "" << 0 << text << after << int(after.size());
        };
        pasted("line feed", "1\n2", "1");
        pasted("carriage return", "1\r2", "1");
        pasted("carriage return and line feed", "1\r\n2", "1");
        pasted("line separator", u"1\u20282"_s, "1");
        pasted("paragraph separator", u"1\u20292"_s, "1");
        pasted("next line", u"1\u00852"_s, "1");
        pasted("vertical tab", "1\v2", "1");
        pasted("form feed", "1\f2", "1");
        pasted("several lines", "1\n2\r\n3", "1");
        pasted("a break first", "\n12", "");
        pasted("a break last", "12\r\n", "12");
        pasted("a tab is no break", "1\t2", "1\t2");

        QTest::newRow("pasted inside the text") << Arrival::MenuPaste << 0 << "12" << 1 << "3\n4\n5"
                                                << "132" << 2;
        QTest::newRow("maximum length cuts the line") << Arrival::MenuPaste << 5 << "12" << 2 << "3\n45678"
                                                      << "123" << 3;
        QTest::newRow("maximum length cuts before the break") << Arrival::MenuPaste << 5 << "" << 0 << "12345\n6"
                                                              << "12345" << 5;
        QTest::newRow("maximum length inside a pair before the break")
            << Arrival::MenuPaste << 5 << "" << 0 << u"1234\U0001F600\n"_s << "1234" << 4;
        QTest::newRow("Shift+Insert") << Arrival::ShiftInsert << 0 << "1" << 1 << "2\r\n3"
                                      << "12" << 2;
        QTest::newRow("dropped") << Arrival::Dropped << 0 << "" << 0 << "1\n2"
                                 << "1" << 1;
        QTest::newRow("committed") << Arrival::Committed << 0 << "9" << 1 << "1\n2"
                                   << "91" << 2;
        QTest::newRow("set") << Arrival::Set << 0 << "" << 0 << "12\n3"
                             << "12" << 2;
        QTest::newRow("set, cut by the maximum length") << Arrival::Set << 3 << "" << 0 << u"12\u2028"_s << "12" << 2;
    }
    void textEndsAtItsFirstLineBreak() { Check(); }

    // The validator's own contract, for the break no insertion leaves: one
    // at or after the caret ends the text there, the caret staying put; one
    // before the caret takes the rest of an insertion with it, as above.
    void validatorEndsTheTextAtEachBreak_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("a break after the caret") << "12\n3" << 1 << "12" << 1;
        QTest::newRow("a break at the caret") << "1\n2" << 1 << "1" << 1;
        QTest::newRow("breaks only, caret at the start") << "\n\r\n" << 0 << "" << 0;
        QTest::newRow("a break before the caret, one after") << "1\n23\n4" << 3 << "13" << 1;
        QTest::newRow("a break before the caret at the end") << "12\n" << 3 << "12" << 2;
    }
    void validatorEndsTheTextAtEachBreak() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        const platform::EditTextValidator validator;
        QCOMPARE(validator.validate(text, caret), QValidator::Acceptable);
        QCOMPARE(text, after);
        QCOMPARE(caret, caretAfter);
    }

private:
    static void AddColumns() {
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
    }

    // `text` arrives by `arrival` in a field holding `before` with the caret
    // at `caret`; the field then holds `after` with the caret at `caretAfter`.
    void Check() {
        QFETCH(Arrival, arrival);
        QFETCH(int, maxLength);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);

        edit_->setMaxLength(maxLength > 0 ? maxLength : kNoLimit);
        edit_->setText(before);
        edit_->setCursorPosition(caret);
        switch (arrival) {
            case Arrival::Set:
                edit_->setText(text);
                break;
            case Arrival::MenuPaste: {
                QGuiApplication::clipboard()->setText(text);
                const std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
                QAction* paste = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
                QVERIFY(paste != nullptr && paste->isEnabled());
                paste->trigger();
                break;
            }
            case Arrival::ShiftInsert:
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(edit_.get(), Qt::Key_Insert, Qt::ShiftModifier);
                break;
            case Arrival::Dropped: {
                QMimeData data;
                data.setText(text);
                // As a drag arrives: it enters the field, then drops.
                QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit_.get(), &enter);
                QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit_.get(), &drop);
                QVERIFY(drop.isAccepted());
                break;
            }
            case Arrival::Committed: {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(edit_.get(), &commit);
                break;
            }
        }
        QCOMPARE(edit_->text(), after);
        QVERIFY(!edit_->hasSelectedText());
        QCOMPARE(edit_->cursorPosition(), caretAfter);
        QCOMPARE(edit_->maxLength(), maxLength > 0 ? maxLength : kNoLimit);
    }

    std::unique_ptr<platform::TEdit> edit_;
};

QTEST_MAIN(EditTextTest)
#include "EditTextTest.moc"
