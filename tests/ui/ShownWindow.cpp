#include "tests/ui/ShownWindow.h"

#include <QTest>

platform::ScreenMetrics DesignedMetrics() {
    platform::ScreenMetrics metrics;
    metrics.LogicalDpi = 96;
    metrics.TextHeightOf = [](const QFont&) { return 13; };
    return metrics;
}

std::unique_ptr<TForm1> ShowForm1(platform::ScreenMetrics metrics) {
    auto form = std::make_unique<TForm1>(std::move(metrics));
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
    return form;
}
