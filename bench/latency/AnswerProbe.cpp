#include "AnswerProbe.h"

#include "ui/Unit1.h"

#include <QEvent>

namespace bench {

AnswerProbe::AnswerProbe(TForm1& form) : form_(form) {
    QObject::connect(form.Edit2, &QLineEdit::textChanged, this, [this] {
        if (armed_ && !answerSetAt_) answerSetAt_ = Clock::now();
    });
    form.Edit2->installEventFilter(this);
    form.installEventFilter(this);
}

void AnswerProbe::Arm() {
    armed_ = true;
    answerPainted_ = false;
    answerSetAt_.reset();
    flushedAt_.reset();
}

bool AnswerProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!armed_) return false;
    if (watched == form_.Edit2 && event->type() == QEvent::Paint && answerSetAt_) {
        answerPainted_ = true;
        return false;
    }
    if (watched == &form_ && event->type() == QEvent::UpdateRequest) {
        // Qt paints every dirty widget of the window into its backing store
        // and flushes that to the window system while it handles this event:
        // it is handled here, so that its end can be timed.
        const bool handled = watched->event(event);
        if (answerPainted_ && !flushedAt_) {
            flushedAt_ = Clock::now();
            armed_ = false;
        }
        return handled;
    }
    return false;
}

}  // namespace bench
