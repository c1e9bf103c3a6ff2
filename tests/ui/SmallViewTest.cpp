// The main window in a view lower than its controls: it opens showing the X
// field, Tab scrolls just enough to show the next control, and Solve scrolls
// to what it writes: the answer, and the zero notice before it, in view with
// the X field that has the focus where they fit together; where they do not,
// the answer.
#include "tests/ui/ShownWindow.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

// The view's width leaves room for every control: only its height matters.
constexpr int kViewWidth = 400;

bool InView(const QScrollArea& area, const QWidget& control) {
    const QWidget* view = area.viewport();
    return view->rect().contains(QRect(control.mapTo(view, QPoint(0, 0)), control.size()));
}

}  // namespace

class SmallViewTest : public QObject {
    Q_OBJECT

private slots:
    // What the window's frame adds to its client area here.
    void initTestCase() {
        const std::unique_ptr<TForm1> form = ShowForm1();
        frame_ = form->frameGeometry().size() - form->geometry().size();
    }
    void cleanup() { form_.reset(); }

    // Решить spans 297 to 330: its lower edge at the view's, as a click or a
    // command would show it, not 50 pixels beyond.
    void tabScrollsJustEnough() {
        Open(136);
        QTest::keyClick(form_->Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
        QTRY_COMPARE(area_->verticalScrollBar()->value(), 330 - 136);
    }

    void solveShowsWhatItWrites_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<QStringList>("inView");
        // The X field spans 251 to 283, the answer 345 to 377, the notice 225 to 245.
        QTest::newRow("the answer, and the X field with it") << "2" << 136 << QStringList{"Edit2", "Edit1"};
        QTest::newRow("the answer alone where both do not fit") << "2" << 110 << QStringList{"Edit2"};
        QTest::newRow("the notice, the X field and the answer")
            << "0" << 160 << QStringList{"Label3", "Edit1", "Edit2"};
        QTest::newRow("the answer and the X field rather than the notice")
            << "0" << 136 << QStringList{"Edit2", "Edit1"};
    }
    void solveShowsWhatItWrites() {
        QFETCH(QString, x);
        QFETCH(int, viewHeight);
        QFETCH(QStringList, inView);
        Open(viewHeight);
        QVERIFY(!InView(*area_, *form_->Edit2));
        QTest::keyClicks(form_->Edit1, x);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QVERIFY(!form_->Edit2->text().isEmpty());
        for (const QString& name : inView) {
            const auto* control = form_->findChild<QWidget*>(name);
            QVERIFY(control != nullptr);
            QTRY_VERIFY2(InView(*area_, *control), qPrintable(name + " is not in view"));
        }
    }

private:
    // The window opened with a view `height` pixels high, the X field in view.
    void Open(int height) {
        form_ = std::make_unique<TForm1>(DesignedMetrics());
        form_->SetFrameGeometry(QRect(0, 0, kViewWidth + frame_.width(), height + frame_.height()));
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        area_ = form_->findChild<QScrollArea*>();
        QVERIFY(area_ != nullptr);
        QCOMPARE(area_->viewport()->height(), height);
        QTRY_VERIFY(InView(*area_, *form_->Edit1));
    }

    QSize frame_;
    std::unique_ptr<TForm1> form_;
    QScrollArea* area_ = nullptr;
};

QTEST_MAIN(SmallViewTest)
#include "SmallViewTest.moc"
