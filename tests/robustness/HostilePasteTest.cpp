// Texts no key can type, pasted into the X field: markup, format directives,
// bidirectional controls, emoji, combining marks, control characters and
// bytes that are not UTF-8. Solve refuses each, and the error box shows the
// field's text plainly and exactly, as "'<text>' is not a valid floating
// point value."; the window keeps the texts the failed Solve left.
#include "platform/Application.h"
#include "tests/robustness/ErrorBoxCloser.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <memory>

namespace {

QString Bytes(const char* bytes, qsizetype size) { return QString::fromUtf8(bytes, size); }

}  // namespace

class HostilePasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        static char program[] = "eqsolver";
        static char* argv[] = {program, nullptr};
        static int argc = 1;
        application_ = std::make_unique<platform::TApplication>(argc, argv);
    }

    void init() {
        form_ = std::make_unique<TForm1>();
        application_->SetMainForm(form_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        closer_ = std::make_unique<ErrorBoxCloser>([this] {
            return QStringList{form_->Edit1->Text(), form_->Edit2->Text(), form_->Label3->Caption()};
        });
    }

    void cleanup() {
        closer_.reset();
        application_->SetMainForm(nullptr);
        form_.reset();
    }

    void pastedTextIsShownAsItIs_data() {
        QTest::addColumn<QByteArray>("clipboard");   // UTF-8, or raw bytes when `raw`
        QTest::addColumn<bool>("raw");               // put on the clipboard as text/plain;charset=utf-8 bytes
        QTest::addColumn<QString>("field");          // what the X field must hold after the paste
        QTest::addColumn<QString>("fieldFault");     // a known fault that keeps the field from it
        QTest::addColumn<QString>("boxFault");       // a known fault that keeps the box from showing it

        const QString none;
        const QString splitPair =
            "known fault: QLineEdit's five-unit limit keeps the first half of a surrogate pair "
            "(platform/Edit.cpp leaves MaxLength to QLineEdit)";
        const QString halfPairShown =
            "known fault: a lone surrogate becomes '?' in ui/Unit1.cpp Form1SolveView::XText() "
            "(QString::toStdString), so the box quotes another text";
        const QString nulCuts =
            "known fault: the message ends at the NUL: platform/Events.cpp and Application.cpp read "
            "std::exception::what() as a C string";
        auto row = [](const char* name, const QByteArray& clip, const QString& field, const QString& fieldFault,
                      const QString& boxFault, bool raw = false) {
            QTest::newRow(name) << clip << raw << field << fieldFault << boxFault;
        };

        row("markup cut to five", "<b>1</b>", "<b>1<", none, none);
        row("italic markup", "<i>x", "<i>x", none, none);
        row("entity", "&amp;", "&amp;", none, none);
        row("printf directives", "%s%n%", "%s%n%", none, none);
        row("argument placeholders", "%1%2", "%1%2", none, none);
        row("right-to-left override", "\u202E12,5", u"\u202E12,5"_qs, none, none);
        row("left-to-right mark", "\u200E1", u"\u200E1"_qs, none, none);
        row("emoji", "\U0001F600", u"\U0001F600"_qs, none, none);
        row("digit and emoji", "1\U0001F600", u"1\U0001F600"_qs, none, none);
        row("two emoji fill four units", "\U0001F600\U0001F600", u"\U0001F600\U0001F600"_qs, none, none);
        row("emoji across the limit", "1234\U0001F600", "1234", splitPair, halfPairShown);
        row("three emoji", "\U0001F600\U0001F600\U0001F600", u"\U0001F600\U0001F600"_qs, splitPair, halfPairShown);
        row("combining marks", "1\u0301\u0302", u"1\u0301\u0302"_qs, none, none);
        row("fullwidth digits", "\uFF11\uFF12", u"\uFF11\uFF12"_qs, none, none);
        row("Arabic-Indic digits", "\u0661\u0662", u"\u0661\u0662"_qs, none, none);
        row("tab", "1\t2", "1\t2", none, none);
        row("escape sequence", "\x1b[2J", "\x1b[2J", none, none);
        row("carriage return and line feed", "1\r\n2", "1\r\n2", none, none);
        row("NUL", QByteArray("1\0" "2", 3), Bytes("1\0" "2", 3), none, nulCuts);
        row("invalid UTF-8", QByteArray("1\xff\xfe" "2\xc3", 5), u"1\uFFFD\uFFFD2\uFFFD"_qs, none, none, true);
        row("lone continuation bytes", QByteArray("\x80\xbf", 2), u"\uFFFD\uFFFD"_qs, none, none, true);
    }
    void pastedTextIsShownAsItIs() {
        QFETCH(QByteArray, clipboard);
        QFETCH(bool, raw);
        QFETCH(QString, field);
        QFETCH(QString, fieldFault);
        QFETCH(QString, boxFault);

        // An answer and the notice on view first.
        QTest::keyClicks(form_->Edit1, "0");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        const QString answer = form_->Edit2->Text();
        const QString notice = form_->Label3->Caption();
        QVERIFY(!answer.isEmpty() && !notice.isEmpty());

        if (raw) {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/plain;charset=utf-8"), clipboard);
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboard));
        }
        form_->Edit1->selectAll();
        form_->Edit1->paste();
        const QString pasted = form_->Edit1->Text();
        if (!fieldFault.isEmpty()) QEXPECT_FAIL("", qPrintable(fieldFault), Continue);
        QCOMPARE(pasted, field);

        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(closer_->Boxes().size(), std::size_t{1});
        const ClosedBox box = closer_->Boxes().front();
        const QString expected = "'" + pasted + "' is not a valid floating point value.";
        if (!boxFault.isEmpty()) QEXPECT_FAIL("", qPrintable(boxFault), Continue);
        QCOMPARE(box.text, expected);
        // As the user reads it: the label holds the same text, as plain text.
        QCOMPARE(box.shownFormat, Qt::PlainText);
        QCOMPARE(box.shownText, box.text);
        // While the box was up, and after it: the texts Solve left.
        QCOMPARE(box.noted, (QStringList{pasted, answer, notice}));
        QCOMPARE(form_->Edit1->Text(), pasted);
        QCOMPARE(form_->Edit2->Text(), answer);
        QCOMPARE(form_->Label3->Caption(), notice);

        // And the window goes on working.
        form_->Button3->click();
        QTest::keyClicks(form_->Edit1, "1");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->Edit2->Text(), answer);
        QCOMPARE(closer_->Boxes().size(), std::size_t{1});
    }

private:
    std::unique_ptr<platform::TApplication> application_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxCloser> closer_;
};

QTEST_MAIN(HostilePasteTest)
#include "HostilePasteTest.moc"
