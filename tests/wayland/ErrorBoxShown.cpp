// The main window and, over it, the error box of a failed Solve, as a
// Wayland client: shows the window, solves with an empty X field and, once
// the compositor has shown the box, presses its OK and ends. error_box_parent.sh
// reads the protocol trace of this run.
#include "platform/Application.h"
#include "platform/WaylandExit.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

int ShowErrorBoxAndPressOk(platform::TApplication& application) {
    const auto form = std::make_unique<TForm1>();
    application.SetMainForm(form.get());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fputs("the main window was not exposed\n", stderr);
        return 1;
    }
    bool boxExposed = false;
    // Once the box's own loop runs: wait until the compositor shows it, then OK.
    QMetaObject::invokeMethod(
        form.get(),
        [&] {
            QMessageBox* box = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* found = qobject_cast<QMessageBox*>(window); found != nullptr && found->isVisible())
                        box = found;
                return box != nullptr;
            });
            if (!shown) return;
            boxExposed = QTest::qWaitForWindowExposed(box);
            box->button(QMessageBox::Ok)->click();
        },
        Qt::QueuedConnection);
    form->Button1->click();  // the X field is empty: the conversion fails
    if (!boxExposed) {
        std::fputs("no error box was shown\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    return platform::ExitBeforeWaylandTeardown(ShowErrorBoxAndPressOk(application));
}
