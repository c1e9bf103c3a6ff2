// A scroll area shows each control that gets the focus, however the focus
// arrives: it scrolls just enough, not at all for a control already in view,
// and a control wider or higher than the view shows from its left or top edge.
#include "platform/FocusInView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

const QSize kView(200, 100);

// The ways the focus moves in the window.
enum class Way {
    Command,          // setFocus, as Clear X does
    Tab,              // from the control before it in the tab order
    ShiftTab,         // from the control after it
    ArrowOnButton,    // Right on the button before it
    Click,            // on the part of it that shows
    WindowActivated,  // the first focus, as the window becomes active
};

}  // namespace

class FocusInViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        area_ = std::make_unique<platform::FocusScrollArea>();
        area_->setFrameShape(QFrame::NoFrame);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        content->setFixedSize(1000, 1000);
        area_->setWidget(content);
        area_->resize(kView);
        area_->show();
        area_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(area_.get()));
        QCOMPARE(area_->viewport()->size(), kView);
    }
    void cleanup() { area_.reset(); }

    void scrollsJustEnough_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<QPoint>("scrolledTo");  // before the focus arrives
        QTest::addColumn<QRect>("control");
        QTest::addColumn<QPoint>("expected");
        struct Case {
            const char* name;
            QPoint scrolledTo;
            QRect control;
            QPoint expected;
        };
        const Case cases[] = {
            {"in view: stays", {0, 0}, {50, 20, 60, 30}, {0, 0}},
            {"right of the view", {0, 0}, {300, 20, 60, 30}, {160, 0}},
            {"below the view", {0, 0}, {50, 250, 60, 30}, {0, 180}},
            {"partly below the view", {0, 0}, {50, 90, 60, 30}, {0, 20}},
            {"left of and above the view", {400, 400}, {50, 60, 60, 30}, {50, 60}},
            {"wider than the view: its left edge", {0, 0}, {100, 20, 500, 30}, {100, 0}},
            {"wider, scrolled past its left edge", {300, 0}, {100, 20, 500, 30}, {100, 0}},
            {"higher than the view: its top edge", {0, 0}, {20, 300, 50, 300}, {0, 300}},
        };
        const std::pair<Way, const char*> ways[] = {
            {Way::Command, "command"},         {Way::Tab, "Tab"},     {Way::ShiftTab, "Shift+Tab"},
            {Way::ArrowOnButton, "arrow key"}, {Way::Click, "click"}, {Way::WindowActivated, "window activated"},
        };
        for (const auto& [way, wayName] : ways)
            for (const Case& c : cases) {
                // Only a control that shows in part can be clicked.
                if (way == Way::Click && !QRect(c.scrolledTo, kView).intersects(c.control)) continue;
                QTest::addRow("%s: %s", wayName, c.name) << int(way) << c.scrolledTo << c.control << c.expected;
            }
    }
    void scrollsJustEnough() {
        QFETCH(int, way);
        QFETCH(QPoint, scrolledTo);
        QFETCH(QRect, control);
        QFETCH(QPoint, expected);
        QWidget* content = area_->widget();
        // Another control has the focus first, so that the field gets it anew.
        QWidget* before = Way(way) == Way::ArrowOnButton ? static_cast<QWidget*>(new QPushButton(content))
                                                         : static_cast<QWidget*>(new QLineEdit(content));
        before->setGeometry(900, 900, 10, 10);
        before->show();
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        // The area shows `before` once the event that moved the focus is
        // over: that scroll comes first, the one under test after it.
        QCoreApplication::sendPostedEvents();
        area_->horizontalScrollBar()->setValue(scrolledTo.x());
        area_->verticalScrollBar()->setValue(scrolledTo.y());

        auto* field = new QLineEdit(content);
        field->setGeometry(control);
        field->show();
        switch (Way(way)) {
            case Way::Command:
                field->setFocus();
                break;
            case Way::Tab:
            case Way::ArrowOnButton:
                QWidget::setTabOrder(before, field);
                QTest::keyClick(before, Way(way) == Way::Tab ? Qt::Key_Tab : Qt::Key_Right);
                break;
            case Way::ShiftTab:
                QWidget::setTabOrder(field, before);
                QTest::keyClick(before, Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Way::Click: {
                const QRect shown = QRect(scrolledTo, kView).intersected(control);
                QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, shown.center() - control.topLeft());
                break;
            }
            case Way::WindowActivated: {
                // Another window is active while the field becomes the area's focus.
                QWidget other;
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
                field->setFocus();
                area_->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(area_.get()));
                break;
            }
        }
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
    std::unique_ptr<platform::FocusScrollArea> area_;
};

QTEST_MAIN(FocusInViewTest)
#include "FocusInViewTest.moc"
