// A scroll area shows each control that gets the focus, however the focus
// arrives: it scrolls just enough, not at all for a control already in view,
// and a control wider or higher than the view shows from its left or top edge.
#include "platform/FocusInView.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

class FocusInViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        area_ = std::make_unique<QScrollArea>();
        area_->setFrameShape(QFrame::NoFrame);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        content->setFixedSize(1000, 1000);
        area_->setWidget(content);
        area_->resize(200, 100);  // the view: 200 x 100
        platform::KeepFocusInView(*area_);
        area_->show();
        QApplication::setActiveWindow(area_.get());
        QVERIFY(QTest::qWaitForWindowActive(area_.get()));
        QCOMPARE(area_->viewport()->size(), QSize(200, 100));
    }
    void cleanup() { area_.reset(); }

    void scrollsJustEnough_data() {
        QTest::addColumn<QPoint>("scrolledTo");  // before the focus arrives
        QTest::addColumn<QRect>("control");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("in view: stays") << QPoint(0, 0) << QRect(50, 20, 60, 30) << QPoint(0, 0);
        QTest::newRow("right of the view") << QPoint(0, 0) << QRect(300, 20, 60, 30) << QPoint(160, 0);
        QTest::newRow("below the view") << QPoint(0, 0) << QRect(50, 250, 60, 30) << QPoint(0, 180);
        QTest::newRow("partly below the view") << QPoint(0, 0) << QRect(50, 90, 60, 30) << QPoint(0, 20);
        QTest::newRow("left of and above the view") << QPoint(400, 400) << QRect(50, 60, 60, 30) << QPoint(50, 60);
        QTest::newRow("wider than the view: its left edge")
            << QPoint(0, 0) << QRect(100, 20, 500, 30) << QPoint(100, 0);
        QTest::newRow("wider, scrolled past its left edge")
            << QPoint(300, 0) << QRect(100, 20, 500, 30) << QPoint(100, 0);
        QTest::newRow("higher than the view: its top edge")
            << QPoint(0, 0) << QRect(20, 300, 50, 300) << QPoint(0, 300);
    }
    void scrollsJustEnough() {
        QFETCH(QPoint, scrolledTo);
        QFETCH(QRect, control);
        QFETCH(QPoint, expected);
        // Another field has the focus first, so that the field below gets it anew.
        auto* before = new QLineEdit(area_->widget());
        before->setGeometry(900, 900, 10, 10);
        before->show();
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        area_->horizontalScrollBar()->setValue(scrolledTo.x());
        area_->verticalScrollBar()->setValue(scrolledTo.y());

        auto* field = new QLineEdit(area_->widget());
        field->setGeometry(control);
        field->show();
        field->setFocus();  // as a command does, not by Tab
        QTRY_VERIFY(field->hasFocus());
        QTRY_COMPARE(QPoint(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()), expected);
    }

    // A widget outside the content does not scroll it.
    void focusElsewhereLeavesTheView() {
        area_->verticalScrollBar()->setValue(500);
        auto* outside = new QLineEdit;
        outside->setParent(area_.get());
        outside->setGeometry(0, 0, 10, 10);
        outside->show();
        outside->setFocus();
        QTRY_VERIFY(outside->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(area_->verticalScrollBar()->value(), 500);
    }

private:
    std::unique_ptr<QScrollArea> area_;
};

QTEST_MAIN(FocusInViewTest)
#include "FocusInViewTest.moc"
