// The main window as its constructor builds it, against the window's
// layout tables: every control's class, place, size, text, font, colour,
// hint and keyboard properties, the window itself, and the picture.
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "tests/ui/ShownWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFitsText = -1;  // a label's size follows its caption
constexpr int kNone = -1;

struct Expected {
    const char* name;
    const char* className;
    int left, top, width, height;
    QString text;
    int fontHeight;  // 0: left at the default font
    bool red;
    QString hint;
    bool showHint;
    bool readOnly;
    int maxLength;
    bool isDefault;
    int tabOrder;
};

QList<Expected> Form1Table() {
    const QString ha = QString(QChar(0x0425));  // Cyrillic capital Ha
    return {
        {"Label1",
         "TLabel",
         82,
         255,
         kFitsText,
         kFitsText,
         ha + QStringLiteral("="),
         -19,
         false,
         {},
         false,
         false,
         0,
         false,
         kNone},
        {"Label2", "TLabel", 19, 348, kFitsText, kFitsText, u"Ответ:"_s, -19, false, {}, false, false, 0, false, kNone},
        {"Label3", "TLabel", 48, 225, kFitsText, kFitsText, {}, -16, true, {}, false, false, 0, false, kNone},
        {"Image1", "TImage", 16, 48, 281, 169, {}, 0, false, {}, false, false, 0, false, kNone},
        {"Label4",
         "TLabel",
         12,
         10,
         kFitsText,
         kFitsText,
         u"Решение следующего уравнения:"_s,
         -16,
         false,
         {},
         false,
         false,
         0,
         false,
         kNone},
        {"Edit1",
         "TEdit",
         117,
         251,
         65,
         kFitsText,
         {},
         -19,
         false,
         u"Кол-во вводимых символов ограничено пятью!"_s,
         true,
         false,
         5,
         false,
         0},
        {"Button1", "TButton", 48, 297, 217, 33, u"Решить"_s, -19, false, u"Решить уравнение!"_s, true, false, 0, true,
         1},
        {"Edit2", "TEdit", 96, 345, 193, kFitsText, {}, -19, false, {}, false, true, 0, false, 2},
        {"Button2", "TButton", 108, 393, 113, 49, u"ВЫХОД"_s, -19, false, u"Закрыть программу!"_s, true, false, 0,
         false, 3},
        {"Button3", "TButton", 201, 250, 41, 33, QStringLiteral("X"), -19, true, u"Обнулить значение "_s + ha, true,
         false, 0, false, 4},
    };
}

QString ExpectedFamily() {
    return QFontDatabase::hasFamily("MS Sans Serif") ? QStringLiteral("MS Sans Serif")
                                                     : QStringLiteral("Liberation Sans");
}

}  // namespace

Q_DECLARE_METATYPE(Expected)

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = ShowForm1(); }
    void cleanup() { form_.reset(); }

    void window() {
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->windowTitle(), u"Задание №2"_s);
        QCOMPARE(form_->frameGeometry().topLeft(), QPoint(367, 154));
        QCOMPARE(form_->frameGeometry().size(), QSize(313, 489));
        QCOMPARE(form_->Canvas()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QCOMPARE(form_->font().pixelSize(), 11);
        // The fields in their declared order, each holding its control.
        const QList<QWidget*> fields = {form_->Edit1,   form_->Label1,  form_->Button1, form_->Label2, form_->Edit2,
                                        form_->Button2, form_->Button3, form_->Label3,  form_->Image1, form_->Label4};
        const QStringList names = {"Edit1",   "Label1",  "Button1", "Label2", "Edit2",
                                   "Button2", "Button3", "Label3",  "Image1", "Label4"};
        for (qsizetype i = 0; i < fields.size(); ++i) QCOMPARE(fields[i]->objectName(), names[i]);
    }

    void controls_data() {
        QTest::addColumn<Expected>("expected");
        for (const Expected& row : Form1Table()) QTest::newRow(row.name) << row;
    }
    void controls() {
        QFETCH(Expected, expected);
        auto* control = form_->findChild<QWidget*>(QLatin1String(expected.name));
        QVERIFY(control != nullptr);
        auto* label = qobject_cast<platform::TLabel*>(control);
        auto* edit = qobject_cast<platform::TEdit*>(control);
        auto* button = qobject_cast<platform::TButton*>(control);
        auto* image = qobject_cast<platform::TImage*>(control);
        const QString className = label ? "TLabel" : edit ? "TEdit" : button ? "TButton" : image ? "TImage" : "?";
        QCOMPARE(className, QLatin1String(expected.className));

        QCOMPARE(control->x(), expected.left);
        QCOMPARE(control->y(), expected.top);
        const QFontMetrics metrics(control->font());
        if (label) {
            const QString measured = expected.text.isEmpty() ? QStringLiteral(" ") : expected.text;
            QVERIFY(control->width() >= metrics.horizontalAdvance(measured));
            QCOMPARE(control->height(), metrics.height());
        } else {
            QCOMPARE(control->width(), expected.width);
            // An edit field is its font's line height plus eight border pixels high.
            QCOMPARE(control->height(), edit ? metrics.height() + 8 : expected.height);
        }

        if (label) {
            QCOMPARE(label->text(), expected.text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        if (button) QCOMPARE(button->text(), expected.text);
        if (edit) QCOMPARE(edit->text(), expected.text);

        if (expected.fontHeight != 0) {
            QCOMPARE(control->font().family(), ExpectedFamily());
            QCOMPARE(control->font().pixelSize(), -expected.fontHeight);
            QVERIFY(control->font().bold());
            const QPalette::ColorRole role = edit     ? QPalette::Text
                                             : button ? QPalette::ButtonText
                                                      : QPalette::WindowText;
            const QColor colour =
                expected.red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText);
            QCOMPARE(control->palette().color(role), colour);
        } else {
            // The window's font: 8 points at 96 dots per inch.
            QCOMPARE(control->font().pixelSize(), 11);
        }

        QCOMPARE(control->toolTip(), expected.showHint ? expected.hint : QString());
        if (expected.showHint) QCOMPARE(control->toolTipDuration(), 2500);
        QCOMPARE(TabOrder(control), expected.tabOrder);
        QCOMPARE(control->focusPolicy() == Qt::NoFocus, expected.tabOrder == kNone);
        if (edit) {
            QCOMPARE(edit->isReadOnly(), expected.readOnly);
            QCOMPARE(edit->maxLength(), expected.maxLength > 0 ? expected.maxLength : 32767);
            QVERIFY(edit->hasFrame());
        }
        if (button) QCOMPARE(button->isDefault(), expected.isDefault);
    }

    // The zero notice grows its label to the right; Clear X shrinks it back.
    void noticeLabelGrowsToTheRight() {
        platform::TLabel* label = form_->Label3;
        const QSize empty = label->size();
        QTest::keyClicks(form_->Edit1, "0");
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(label->text(), u"Использовать 0 нельзя!!!"_s);
        QCOMPARE(label->pos(), QPoint(48, 225));
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
        QVERIFY(label->width() > 100);
        QCOMPARE(label->height(), empty.height());
        form_->Button3->click();
        QCOMPARE(label->size(), empty);
    }

    // The picture is drawn pixel for pixel from the control's top-left corner.
    void pictureUnscaledAtTopLeft() {
        const QImage source = form_->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(source.size(), QSize(279, 168));
        const QImage drawn = form_->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), QSize(281, 169));
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                if (drawn.pixel(x, y) != source.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs").arg(x).arg(y)));
    }

    void resizingMovesNoControlAndScrolls() {
        auto* scrollArea = form_->findChild<QScrollArea*>();
        QVERIFY(scrollArea != nullptr);
        QCOMPARE(scrollArea->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scrollArea->verticalScrollBar()->maximum(), 0);
        auto geometries = [this] {
            QList<QRect> list;
            for (const QWidget* control : form_->Canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                list << control->geometry();
            return list;
        };
        const QList<QRect> before = geometries();
        QCOMPARE(before.size(), 10);
        form_->resize(150, 200);
        QTRY_VERIFY(scrollArea->verticalScrollBar()->maximum() > 0);
        QVERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
        // As far as the far edges of the controls: the picture's right, ВЫХОД's bottom.
        QCOMPARE(scrollArea->horizontalScrollBar()->maximum(), 297 - scrollArea->viewport()->width());
        QCOMPARE(scrollArea->verticalScrollBar()->maximum(), 442 - scrollArea->viewport()->height());
        QCOMPARE(geometries(), before);
        form_->resize(600, 700);
        QTRY_COMPARE(scrollArea->verticalScrollBar()->maximum(), 0);
        QCOMPARE(geometries(), before);
    }

private:
    // The control's place in the focus chain among those Tab reaches, from
    // the form's first; -1 for a control Tab does not reach.
    int TabOrder(const QWidget* control) const {
        if (!(control->focusPolicy() & Qt::TabFocus)) return kNone;
        int order = 0;
        for (const QWidget* next = form_->nextInFocusChain(); next != form_.get(); next = next->nextInFocusChain()) {
            if (next == control) return order;
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible()) ++order;
        }
        return kNone;
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
