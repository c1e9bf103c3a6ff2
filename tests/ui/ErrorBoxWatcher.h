// Watches for the application's modal error box while a test runs: records
// what it showed, and what the window showed at that moment, then presses OK.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

struct SeenErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    // Whatever the test wanted to note while the box was up.
    QStringList noted;
};

class ErrorBoxWatcher {
public:
    // `note` runs while each box is up, before OK is pressed.
    explicit ErrorBoxWatcher(std::function<QStringList()> note = {});
    ~ErrorBoxWatcher();

    const std::vector<SeenErrorBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

private:
    void Poll();

    QTimer timer_;
    std::function<QStringList()> note_;
    std::vector<SeenErrorBox> boxes_;
};
