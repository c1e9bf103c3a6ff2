// Texts no key can type, pasted into the X field: markup, format directives,
// bidirectional controls, emoji, combining marks, control characters and
// bytes that are not UTF-8. Solve refuses each, and the error box shows the
// field's text plainly and exactly, as "'<text>' is not a valid floating
// point value." with the text isolated from the words around it; the window
// keeps the texts the failed Solve left.
#include "platform/Application.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/TestApplication.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Bytes(const char* bytes, qsizetype size) { return QString::fromUtf8(bytes, size); }

}  // namespace

class HostilePasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = MakeTestApplication("eqsolver");
        application_->SetFailureText(FailureMessage);  // as the program does
    }

    void init() {
        form_ = std::make_unique<TForm1>();
        application_->SetMainForm(form_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        watcher_ = std::make_unique<ErrorBoxWatcher>([this] {
            return QStringList{form_->Edit1->text(), form_->Edit2->text(), form_->Label3->text()};
        });
    }

    void cleanup() {
        watcher_.reset();
        application_->SetMainForm(nullptr);
        form_.reset();
    }

    void pastedTextIsShownAsItIs_data() {
        QTest::addColumn<QByteArray>("clipboard");  // UTF-8, or raw bytes when `raw`
        QTest::addColumn<bool>("raw");              // put on the clipboard as text/plain;charset=utf-8 bytes
        QTest::addColumn<QString>("field");         // what the X field must hold after the paste

        auto row = [](const char* name, const QByteArray& clip, const QString& field, bool raw = false) {
            QTest::newRow(name) << clip << raw << field;
        };

        row("markup cut to five", "<b>1</b>", "<b>1<");
        row("italic markup", "<i>x", "<i>x");
        row("entity", "&amp;", "&amp;");
        row("printf directives", "%s%n%", "%s%n%");
        row("argument placeholders", "%1%2", "%1%2");
        row("right-to-left override", "\u202E12,5", u"\u202E12,5"_s);
        row("left-to-right mark", "\u200E1", u"\u200E1"_s);
        row("emoji", "\U0001F600", u"\U0001F600"_s);
        row("digit and emoji", "1\U0001F600", u"1\U0001F600"_s);
        row("two emoji fill four units", "\U0001F600\U0001F600", u"\U0001F600\U0001F600"_s);
        // The five-unit limit falls inside the last emoji's surrogate pair: the
        // field keeps whole characters only, and the box quotes exactly them.
        row("emoji across the limit", "x234\U0001F600", "x234");
        row("three emoji", "\U0001F600\U0001F600\U0001F600", u"\U0001F600\U0001F600"_s);
        row("combining marks", "1\u0301\u0302", u"1\u0301\u0302"_s);
        row("fullwidth digits", "\uFF11\uFF12", u"\uFF11\uFF12"_s);
        row("Arabic-Indic digits", "\u0661\u0662", u"\u0661\u0662"_s);
        row("tab", "1\t2", "1\t2");
        row("escape sequence", "\x1b[2J", "\x1b[2J");
        // A single-line field takes a pasted text up to its first line break.
        row("line break", "x\r\n2", "x");
        // The message goes on past the NUL: the box shows all of it.
        row("NUL",
            QByteArray("1\0"
                       "2",
                       3),
            Bytes("1\0"
                  "2",
                  3));
        row("invalid UTF-8",
            QByteArray("1\xff\xfe"
                       "2\xc3",
                       5),
            u"1\uFFFD\uFFFD2\uFFFD"_s, true);
        row("lone continuation bytes", QByteArray("\x80\xbf", 2), u"\uFFFD\uFFFD"_s, true);
    }
    void pastedTextIsShownAsItIs() {
        QFETCH(QByteArray, clipboard);
        QFETCH(bool, raw);
        QFETCH(QString, field);

        // An answer and the notice on view first.
        QTest::keyClicks(form_->Edit1, "0");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        const QString answer = form_->Edit2->text();
        const QString notice = form_->Label3->text();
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
        const QString pasted = form_->Edit1->text();
        QCOMPARE(pasted, field);

        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(watcher_->Boxes().size(), std::size_t{1});
        const SeenErrorBox box = watcher_->Boxes().front();
        // Isolated between U+2068 and U+2069, the quoted text cannot reorder the words around it.
        const QString expected = u"'\u2068"_s + pasted + u"\u2069' is not a valid floating point value."_s;
        QCOMPARE(box.text, expected);
        // As the user reads it: the label holds the same text, as plain text.
        QCOMPARE(box.shownFormat, Qt::PlainText);
        QCOMPARE(box.shownText, box.text);
        // While the box was up, and after it: the texts Solve left.
        QCOMPARE(box.noted, (QStringList{pasted, answer, notice}));
        QCOMPARE(form_->Edit1->text(), pasted);
        QCOMPARE(form_->Edit2->text(), answer);
        QCOMPARE(form_->Label3->text(), notice);

        // And the window goes on working.
        form_->Button3->click();
        QTest::keyClicks(form_->Edit1, "1");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->Edit2->text(), answer);
        QCOMPARE(watcher_->Boxes().size(), std::size_t{1});
    }

    // As laid out on screen: a pasted right-to-left override turns the
    // quoted text, but the message's own words still run left to right.
    void overrideCannotTurnTheMessage() {
        QGuiApplication::clipboard()->setText(u"\u202E12"_s);
        form_->Edit1->selectAll();
        form_->Edit1->paste();
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(watcher_->Boxes().size(), std::size_t{1});
        const QString text = watcher_->Boxes().front().shownText;
        const qsizetype words = text.indexOf(u" is not a valid");
        QVERIFY(words > 0);

        QTextLayout layout(text, form_->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        for (qsizetype i = words; i + 1 < text.size(); ++i)
            QVERIFY2(line.cursorToX(static_cast<int>(i)) < line.cursorToX(static_cast<int>(i + 1)),
                     qPrintable(QStringLiteral("character %1 of \"%2\" is shown out of order").arg(i).arg(text)));
    }

    // Whatever the quoted text holds, the box's label lays the message out
    // left to right, as the words run, and a screen reader gets the text the
    // label shows, the isolates around the quoted text included: all of it,
    // but for a NUL, which the box's font has no glyph for (and which would
    // end the name where it crosses D-Bus).
    void messageReadsLeftToRight_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("heard");  // the quoted text, as a screen reader gets it
        QTest::newRow("right-to-left mark") << u"\u200F12"_s << u"\u200F12"_s;
        QTest::newRow("right-to-left mark alone") << u"\u200F"_s << u"\u200F"_s;
        QTest::newRow("right-to-left override") << u"\u202E12"_s << u"\u202E12"_s;
        QTest::newRow("right-to-left isolate") << u"\u206712"_s << u"\u206712"_s;
        QTest::newRow("Hebrew letters") << u"\u05D0\u05D1\u05D2"_s << u"\u05D0\u05D1\u05D2"_s;
        QTest::newRow("Arabic letters") << u"\u0627\u0628\u062A"_s << u"\u0627\u0628\u062A"_s;
        QTest::newRow("digit and Hebrew letter") << u"1\u05D0"_s << u"1\u05D0"_s;
        QTest::newRow("NUL") << u"1"_s + QChar(u'\0') + u'2' << u"12"_s;
        QTest::newRow("left-to-right text") << u"1.5"_s << u"1.5"_s;
    }
    void messageReadsLeftToRight() {
        QFETCH(QString, pasted);
        QFETCH(QString, heard);
        QGuiApplication::clipboard()->setText(pasted);
        form_->Edit1->selectAll();
        form_->Edit1->paste();
        QCOMPARE(form_->Edit1->text(), pasted);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(watcher_->Boxes().size(), std::size_t{1});
        const SeenErrorBox box = watcher_->Boxes().front();
        QCOMPARE(box.shownText, u"'\u2068"_s + pasted + u"\u2069' is not a valid floating point value."_s);
        QCOMPARE(box.shownDirection, Qt::LeftToRight);
        QCOMPARE(box.heardText, u"'\u2068"_s + heard + u"\u2069' is not a valid floating point value."_s);
    }

    // Digits cut inside an emoji's pair are a number again: Solve answers as
    // for the same digits typed.
    void digitsCutInsideAnEmojiSolve() {
        QTest::keyClicks(form_->Edit1, "1234");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        const QString typedAnswer = form_->Edit2->text();
        QVERIFY(!typedAnswer.isEmpty());
        form_->Edit2->setText(QString());

        QGuiApplication::clipboard()->setText(u"1234\U0001F600"_s);
        form_->Edit1->selectAll();
        form_->Edit1->paste();
        QCOMPARE(form_->Edit1->text(), u"1234"_s);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->Edit2->text(), typedAnswer);
        QVERIFY(watcher_->Boxes().empty());
    }

private:
    std::unique_ptr<platform::TApplication> application_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ErrorBoxWatcher> watcher_;
};

QTEST_MAIN(HostilePasteTest)
#include "HostilePasteTest.moc"
