// Closes every message box the application shows, by code, as soon as it is
// on screen, and keeps what each one showed: the text of its label, as the
// user reads it, and the format the label gives it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

struct ClosedBox {
    QString text;                            // QMessageBox::text()
    QString shownText;                       // what its label holds
    Qt::TextFormat shownFormat = Qt::AutoText;
    QStringList noted;                       // what the test noted while it was up
};

class ErrorBoxCloser : public QObject {
public:
    // `note` runs while each box is up, before it is closed.
    explicit ErrorBoxCloser(std::function<QStringList()> note = {});
    ~ErrorBoxCloser() override;

    const std::vector<ClosedBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QStringList()> note_;
    std::vector<ClosedBox> boxes_;
};
