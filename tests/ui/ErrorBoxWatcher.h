// Watches for the application's message boxes while a test runs: as soon as
// one is shown, records what it showed (also what its label shows the user)
// and what the test noted at that moment, then presses OK.
//
// An event filter, not a timer: each box is seen the moment it is shown and
// closed as soon as its event loop runs, so a long session of failing solves
// waits for no polling interval.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QEvent;
class QWidget;

struct SeenErrorBox {
    QString title;
    QString text;  // QMessageBox::text()
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::TextFormat textFormat = Qt::AutoText;  // QMessageBox::textFormat()
    // What the box's label holds and the format it gives it: what the user
    // reads, whatever the box was told.
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    // The direction the label's paragraph is laid out in: left to right when
    // its first character stands left of its end.
    Qt::LayoutDirection shownDirection = Qt::LayoutDirectionAuto;
    // The label's name on the accessibility bus: what a screen reader reads.
    QString heardText;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    // Whatever the test wanted to note while the box was up.
    QStringList noted;
};

class ErrorBoxWatcher : public QObject {
    Q_OBJECT

public:
    // `note` runs while each box is up, before OK is pressed.
    explicit ErrorBoxWatcher(std::function<QStringList()> note = {});
    ~ErrorBoxWatcher() override;

    const std::vector<SeenErrorBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QStringList()> note_;
    std::vector<SeenErrorBox> boxes_;
};
