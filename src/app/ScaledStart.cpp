// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaledStart.h"

#include "core/InterfaceScale.h"
#include "core/Settings.h"

#include <QApplication>
#include <QScreen>

namespace {
constexpr const char* ScaleVariable = "QT_SCALE_FACTOR";
}  // namespace

ScaledApplication::ScaledApplication(int argc, char** argv, Settings& settings, std::optional<double> asked,
                                     bool fullScreen)
    : given_(argv, argv + argc)
{
    given_.push_back(nullptr);
    if (qEnvironmentVariableIsSet(ScaleVariable)) {
        start(0);
        return;
    }
    if (asked || settings.scale() == ScaleChoice::Normal) {
        start(asked.value_or(1.0));
        return;
    }
    const std::optional<FittedScale> last = settings.fittedScale();
    start(last ? last->scale : 1.0);
    FittedScale seen{scale_, area(fullScreen)};
    if (last == seen)
        return;
    const double fitting = fittingScale((QSizeF(seen.area) * scale_).toSize());
    if (fitting != scale_) {
        start(fitting);
        seen = {scale_, area(fullScreen)};
    }
    // What is seen at the scale chosen, so that the next run on this screen
    // finds it again whatever Qt rounded.
    settings.rememberFittedScale(seen);
}

ScaledApplication::~ScaledApplication() = default;

// 0: the factor the desktop set, which is used only when nothing is chosen here.
void ScaledApplication::start(double scale)
{
    application_.reset();
    arguments_ = given_;
    count_ = int(given_.size()) - 1;
    const bool own = scale != 0 && scale != 1.0;
    if (own)
        qputenv(ScaleVariable, QByteArray::number(scale));
    application_ = std::make_unique<QApplication>(count_, arguments_.data());
    ++starts_;
    scale_ = scale == 0 ? 1.0 : scale;
    // The factor stays with this program, not with the programs it starts
    // (the browser that opens the help's link).
    if (own)
        qunsetenv(ScaleVariable);
}

QSize ScaledApplication::area(bool fullScreen) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return MainWindowSize;
    return fullScreen ? screen->geometry().size() : screen->availableGeometry().size();
}
