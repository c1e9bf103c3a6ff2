#include "app/ScaleFactor.h"

#include "platform/Terminal.h"

#include <QScreen>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace app {
namespace {

constexpr const char* kVariable = "QT_SCALE_FACTOR";

// The value as the environment holds it.
QString Value() { return qEnvironmentVariable(kVariable); }

void Say(const QString& problem) {
    platform::PrintMessage(
        QStringLiteral("%1=%2 %3: the window is shown at scale 1").arg(QLatin1String(kVariable), Value(), problem));
}

}  // namespace

void DropUnusableScaleFactor() {
    const QString value = Value();
    if (value.isEmpty()) return;
    bool read = false;
    // As Qt reads it: QString::toDouble, which also takes "nan" and "inf".
    const double factor = value.toDouble(&read);
    if (read && std::isfinite(factor) && factor > 0) return;
    Say(read ? QStringLiteral("is not a finite number above 0") : QStringLiteral("is not a number"));
    qunsetenv(kVariable);
}

bool ScaleFactorTooLarge(const platform::TForm& form) {
    if (Value().isEmpty()) return false;
    const QScreen* screen = form.screen();
    if (screen == nullptr) return false;
    int width = 0;
    int height = 0;
    for (const QWidget* control : form.Canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        width = std::max(width, control->width());
        height = std::max(height, control->height());
    }
    const QSize area = screen->availableGeometry().size();
    return area.width() < width || area.height() < height;
}

int RestartAtScaleOne(char** argv) {
    Say(QStringLiteral("makes the window too large for the screen"));
    qunsetenv(kVariable);
    // The same program file, whatever its name or place now.
    ::execv("/proc/self/exe", argv);
    platform::PrintMessage(
        QStringLiteral("cannot start again at scale 1: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 2;
}

}  // namespace app
