// Every text shows as written. A label shows markup as characters; the
// window's hints are plain text, each on one line; what the user types or
// pastes shows as typed in the fields and the error box (CommandsTest,
// HostilePasteTest).
#include "platform/Label.h"
#include "tests/ui/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void labelShowsMarkupAsWritten() {
        const QString text = u"<b>1</b> &amp; <i>x</i>"_s;
        platform::TLabel label;
        label.setText(text);
        label.adjustSize();
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // As wide as the characters, tags and entity included.
        QVERIFY(label.width() >= QFontMetrics(label.font()).horizontalAdvance(text));
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), text);
    }

    // Qt takes a tool-tip that looks like markup for rich text, and wraps it.
    void hintsArePlainTextOnOneLine() {
        const auto form = ShowForm1();
        QStringList hinted;
        for (QWidget* control : form->Canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->toolTip().isEmpty()) continue;
            hinted << control->objectName();
            QVERIFY2(!Qt::mightBeRichText(control->toolTip()), qPrintable(control->objectName()));
        }
        QCOMPARE(hinted, (QStringList{"Edit1", "Button1", "Button2", "Button3"}));

        // The longest, with the hyphen rich text would break at.
        QWidget* field = form->Edit1;
        QToolTip::showText(field->mapToGlobal(QPoint(2, 2)), field->toolTip(), field);
        QLabel* tip = nullptr;
        QTRY_VERIFY((tip = ToolTipLabel()) != nullptr && tip->isVisible());
        QCOMPARE(tip->text(), u"Кол-во вводимых символов ограничено пятью!"_s);
        QVERIFY2(tip->height() < 2 * QFontMetrics(tip->font()).lineSpacing(),
                 qPrintable(QStringLiteral("tool-tip is %1 px high").arg(tip->height())));
        QToolTip::hideText();
    }

private:
    static QLabel* ToolTipLabel() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("qtooltip_label")) return qobject_cast<QLabel*>(widget);
        return nullptr;
    }
};

QTEST_MAIN(PlainTextTest)
#include "PlainTextTest.moc"
