// Every text shows as written: markup stays characters, '&' marks no
// mnemonic, Qt's title placeholder is not taken for one.
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

namespace {

// What a user reads in a tool-tip: Qt shows rich text when the tip looks like markup.
QString ShownToolTip(const QString& toolTip) {
    if (!Qt::mightBeRichText(toolTip)) return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>1</b> &amp; <i>x</i>";
        QTest::newRow("ampersand") << "Save & &Quit";
        QTest::newRow("title placeholder") << "Draft [*]";
        QTest::newRow("Cyrillic") << u"Обнулить значение Х"_qs;
    }
    void texts() {
        QFETCH(QString, text);
        platform::TForm form;
        auto* label = new platform::TLabel(form.Canvas());
        auto* button = new platform::TButton(form.Canvas());
        label->SetCaption(text);
        button->SetCaption(text);
        button->SetHint(text);
        button->SetShowHint(true);
        form.SetCaption(text);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        QCOMPARE(button->Caption(), text);
        // QPushButton shows "&&" as one '&' and underlines after a single one.
        QCOMPARE(QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&")), text);
        QVERIFY(!QString(button->text()).remove(QStringLiteral("&&")).contains(u'&'));
        QCOMPARE(ShownToolTip(button->toolTip()), text);
        QCOMPARE(form.Caption(), text);
        QCOMPARE(form.windowHandle()->title(), text);
    }

    void hintOnlyWithShowHint() {
        platform::TForm form;
        auto* button = new platform::TButton(form.Canvas());
        button->SetHint("Solve");
        QVERIFY(button->toolTip().isEmpty());
        button->SetShowHint(true);
        QCOMPARE(ShownToolTip(button->toolTip()), QStringLiteral("Solve"));
    }

    // Rich-text tips are word-wrapped by Qt; a hint is one line, as written.
    void hintKeepsToOneLine() {
        platform::TForm form;
        auto* button = new platform::TButton(form.Canvas());
        button->SetHint(u"Кол-во вводимых символов ограничено пятью!"_qs);
        button->SetShowHint(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QToolTip::showText(button->mapToGlobal(QPoint(2, 2)), button->toolTip(), button);
        QLabel* tip = nullptr;
        QTRY_VERIFY((tip = findChildTip()) != nullptr && tip->isVisible());
        QVERIFY2(tip->height() < 2 * QFontMetrics(tip->font()).lineSpacing(),
                 qPrintable(QStringLiteral("tool-tip is %1 px high").arg(tip->height())));
        QToolTip::hideText();
    }

private:
    static QLabel* findChildTip() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("qtooltip_label")) return qobject_cast<QLabel*>(widget);
        return nullptr;
    }
};

QTEST_MAIN(PlainTextTest)
#include "PlainTextTest.moc"
