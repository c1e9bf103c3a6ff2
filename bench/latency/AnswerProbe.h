// Watches the main window for the moments one Solve passes through: the
// answer written into Edit2, Edit2 painted with it, and the end of the window
// update that painted it, at which point Qt has handed the pixels to the
// window system.
#pragma once

#include <QObject>
#include <chrono>
#include <optional>

class TForm1;

namespace bench {

using Clock = std::chrono::steady_clock;

class AnswerProbe : public QObject {
    Q_OBJECT

public:
    explicit AnswerProbe(TForm1& form);

    // Forgets the last Solve's moments and watches for the next.
    void Arm();
    bool Flushed() const { return flushedAt_.has_value(); }

    std::optional<Clock::time_point> AnswerSetAt() const { return answerSetAt_; }
    std::optional<Clock::time_point> FlushedAt() const { return flushedAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1& form_;
    bool armed_ = false;
    bool answerPainted_ = false;
    std::optional<Clock::time_point> answerSetAt_;
    std::optional<Clock::time_point> flushedAt_;
};

}  // namespace bench
