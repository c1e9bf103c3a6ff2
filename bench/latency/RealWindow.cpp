#include "RealWindow.h"

#include "platform/Locale.h"
#include "ui/Resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>

namespace bench {
namespace {

// Waits, at most `seconds`, until `done` holds, running the event loop.
template <class Condition>
bool RunEventsUntil(Condition done, double seconds) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!done()) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void PostKey(QWidget* to, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// The key that types `character` on a US keyboard, for the characters of an X text.
Qt::Key KeyOf(QChar character) {
    if (character.isDigit()) return static_cast<Qt::Key>(Qt::Key_0 + character.digitValue());
    if (character == u',') return Qt::Key_Comma;
    if (character == u'.') return Qt::Key_Period;
    return Qt::Key_unknown;
}

// Presses the OK of a message box once it has been painted, as a user
// presses it once the box is on the screen, from the box's own loop.
class OkOncePainted : public QObject {
    Q_OBJECT

public:
    bool Pressed() const { return pressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Paint || queued_) return false;
        queued_ = true;
        QMetaObject::invokeMethod(
            box,
            [this, box] {
                box->button(QMessageBox::Ok)->click();
                pressed_ = true;
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool queued_ = false;
    bool pressed_ = false;
};

}  // namespace

void RunPendingEvents() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

RealWindow::RealWindow(int& argc, char** argv)
    : application_(argc, argv), iconSet_((QGuiApplication::setWindowIcon(ui::MainIcon()), true)), probe_(form_) {
    application_.SetMainForm(&form_);
    form_.show();
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) x_ = x11->connection();
}

bool RealWindow::WaitUntilReady(double seconds) {
    const bool ready = RunEventsUntil(
        [this] {
            return form_.windowHandle() != nullptr && form_.windowHandle()->isExposed() && form_.Edit1->hasFocus();
        },
        seconds);
    RunPendingEvents();
    return ready;
}

void RealWindow::RoundTrip() {
    if (x_ != nullptr) std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
}

std::optional<RealWindow::Moments> RealWindow::Solve(const QString& text, Input input) {
    if (input == Input::SetText) {
        form_.Edit1->setText(text);
    } else {
        PostKey(form_.Edit1, Qt::Key_End, QString());
        for (qsizetype i = 0; i < form_.Edit1->text().size(); ++i) PostKey(form_.Edit1, Qt::Key_Backspace, QString());
        for (const QChar character : text) PostKey(form_.Edit1, KeyOf(character), QString(character));
    }
    RunPendingEvents();
    RoundTrip();

    probe_.Arm();
    Moments moments;
    moments.pressed = Clock::now();
    PostKey(form_.Edit1, Qt::Key_Return, QStringLiteral("\r"));
    if (!RunEventsUntil([this] { return probe_.Flushed(); }, 5)) return std::nullopt;
    RoundTrip();
    moments.drawn = Clock::now();
    moments.answerSet = *probe_.AnswerSetAt();
    moments.flushed = *probe_.FlushedAt();
    return moments;
}

bool RealWindow::SolveFailing(const QString& text) {
    form_.Edit1->setText(text);
    RunPendingEvents();
    OkOncePainted pressOk;
    qApp->installEventFilter(&pressOk);
    PostKey(form_.Edit1, Qt::Key_Return, QStringLiteral("\r"));
    const bool done =
        RunEventsUntil([&pressOk] { return pressOk.Pressed() && QApplication::activeModalWidget() == nullptr; }, 30);
    qApp->removeEventFilter(&pressOk);
    RoundTrip();
    return done;
}

std::vector<QString> XTexts() {
    const QChar separator = QLatin1Char(platform::LocaleDecimalSeparator());
    std::vector<QString> texts;
    for (const char* text : {"1,5", "2", "0,5", "12,34", "99999", "0,001", "3", "7,25"})
        texts.push_back(QString::fromLatin1(text).replace(u',', separator));
    return texts;
}

}  // namespace bench

#include "RealWindow.moc"
