// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceScale.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Smallest = 0.5;
constexpr double Largest = 4.0;
}  // namespace

double fittingScale(QSize available)
{
    const double room = std::min(double(available.width()) / MainWindowSize.width(),
                                 double(available.height()) / MainWindowSize.height());
    // Half steps put every other pixel of a window on a whole pixel of the
    // screen, and finer ones would gain little room; below 1 the window has to
    // fit whatever the step.
    if (room >= 1)
        return std::floor(room * 2) / 2;
    return std::max(Smallest, std::floor(room * 20) / 20);
}

std::optional<double> scaleFromText(const QString& text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || scale < Smallest || scale > Largest)
        return std::nullopt;
    return scale;
}
