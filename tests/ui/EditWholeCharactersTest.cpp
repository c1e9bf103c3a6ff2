// An edit field holds whole characters only. Its length limit counts UTF-16
// units, so text cut by it can end inside a surrogate pair; whichever way the
// text arrives (set, pasted at the caret, committed by an input method), the
// field drops the half. A pasted or committed text leaves the caret after
// its last whole character; a set one, at the start.
#include "platform/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <memory>

namespace {

enum class Arrival { Set, Pasted, Committed };

}  // namespace

Q_DECLARE_METATYPE(Arrival)

class EditWholeCharactersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { edit_ = std::make_unique<platform::TEdit>(nullptr); }
    void cleanup() { edit_.reset(); }

    void textKeepsWholeCharacters_data() {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");

        const QString emoji = u"\U0001F600"_qs;
        QTest::newRow("set, cut inside a pair") << 5 << "" << 0 << Arrival::Set << "1234" + emoji << "1234" << 0;
        QTest::newRow("set, a lone high surrogate inside")
            << 0 << "" << 0 << Arrival::Set << u"1\xD83D" "2"_qs << "12" << 0;
        QTest::newRow("set, a lone low surrogate inside")
            << 0 << "" << 0 << Arrival::Set << u"1\xDE00" "2"_qs << "12" << 0;
        QTest::newRow("set, whole pairs stay")
            << 0 << "" << 0 << Arrival::Set << emoji + "1" + emoji << emoji + "1" + emoji << 0;
        QTest::newRow("pasted at the caret, cut inside a pair")
            << 5 << "12" << 1 << Arrival::Pasted << emoji + emoji << "1" + emoji + "2" << 3;
        QTest::newRow("pasted, fitting whole")
            << 5 << "1" << 1 << Arrival::Pasted << emoji + emoji << "1" + emoji + emoji << 5;
        QTest::newRow("committed, cut inside a pair")
            << 5 << "" << 0 << Arrival::Committed << "1234" + emoji << "1234" << 4;
    }
    void textKeepsWholeCharacters() {
        QFETCH(int, maxLength);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(Arrival, arrival);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);

        edit_->SetMaxLength(maxLength);
        edit_->SetText(before);
        edit_->SetSelStart(caret);
        switch (arrival) {
        case Arrival::Set:
            edit_->SetText(text);
            break;
        case Arrival::Pasted:
            QGuiApplication::clipboard()->setText(text);
            edit_->paste();
            break;
        case Arrival::Committed: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(edit_.get(), &commit);
            break;
        }
        }
        QCOMPARE(edit_->Text(), after);
        QCOMPARE(edit_->SelStart(), caretAfter);
        QCOMPARE(edit_->MaxLength(), maxLength);
    }

private:
    std::unique_ptr<platform::TEdit> edit_;
};

QTEST_MAIN(EditWholeCharactersTest)
#include "EditWholeCharactersTest.moc"
