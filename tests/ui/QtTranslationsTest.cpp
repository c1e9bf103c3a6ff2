// Qt's own texts follow the user's language, read from the locale the test
// runs under (LC_ALL, LANG); EQSOLVER_TEST_QT_LANGUAGE names the language
// whose translation Qt should show ("" for Qt's English). The expected texts
// come from that translation file itself, read apart from the program's own
// loading. The program's own texts stay as they are, and the window stays
// laid out left to right, also for a right-to-left language, unless the
// command line asks for -reverse (EQSOLVER_TEST_REVERSE set).
#include "platform/Application.h"
#include "platform/Edit.h"
#include "tests/ui/ErrorBoxWatcher.h"
#include "tests/ui/ShownWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>
#include <memory>

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        language_ = qEnvironmentVariable("EQSOLVER_TEST_QT_LANGUAGE");
        if (!language_.isEmpty())
            QVERIFY2(reference_.load(QStringLiteral("qtbase_") + language_,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     "Qt's translations are not installed (qt6-translations-l10n)");
        form_ = ShowForm1();
    }
    void cleanupTestCase() { form_.reset(); }

    // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
    void editMenuInTheUsersLanguage() {
        const std::unique_ptr<QMenu> menu(form_->Edit1->createStandardContextMenu());
        QStringList shown;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) shown << action->text().section(u'\t', 0, 0);  // without the shortcut
        QStringList expected;
        for (const char* source : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
            const QString translated = language_.isEmpty() ? QString() : reference_.translate("QLineEdit", source);
            if (!language_.isEmpty()) QVERIFY2(!translated.isEmpty(), source);
            expected << (language_.isEmpty() ? QString::fromLatin1(source) : translated);
        }
        QCOMPARE(shown, expected);
    }

    // The window's and the failure's texts as they are; the error box's
    // button is Qt's.
    void programTextsStay() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Задание №2"));
        QCOMPARE(form_->Button1->text(), QStringLiteral("Решить"));
        QCOMPARE(form_->Edit1->toolTip(), QStringLiteral("Кол-во вводимых символов ограничено пятью!"));
        ErrorBoxWatcher watcher([] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->button(QMessageBox::Ok))
                    return QStringList{box->button(QMessageBox::Ok)->text()};
            return QStringList{};
        });
        form_->Edit1->setText(QString());
        form_->Button1->click();
        QCOMPARE(watcher.Boxes().size(), std::size_t{1});
        QCOMPARE(watcher.Boxes()[0].text, QStringLiteral("'' is not a valid floating point value."));
        const QString ok = language_.isEmpty() ? QStringLiteral("OK") : reference_.translate("QPlatformTheme", "OK");
        QCOMPARE(watcher.Boxes()[0].noted, QStringList{ok});
    }

    void windowKeepsItsDirection() {
        const Qt::LayoutDirection expected =
            qEnvironmentVariableIsSet("EQSOLVER_TEST_REVERSE") ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(QGuiApplication::layoutDirection(), expected);
        QCOMPARE(form_->layoutDirection(), expected);
    }

private:
    QString language_;
    QTranslator reference_;
    std::unique_ptr<TForm1> form_;
};

int main(int argc, char** argv) {
    // As the program starts, with Qt's -reverse where the test asks for it.
    static char program[] = "eqsolver";
    static char reverse[] = "-reverse";
    static char* arguments[] = {program, reverse, nullptr};
    static int count = qEnvironmentVariableIsSet("EQSOLVER_TEST_REVERSE") ? 2 : 1;
    if (count == 1) arguments[1] = nullptr;
    platform::TApplication application(count, arguments);
    QtTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtTranslationsTest.moc"
