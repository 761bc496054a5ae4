// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceScale.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {
// Below 1, Qt's widgets leave their windows half drawn (stale stripes, a
// cover that never clears): a screen smaller than the window keeps 1x.
constexpr double Smallest = 1.0;
constexpr double Largest = 4.0;
}  // namespace

double fittingScale(QSize available)
{
    const double room = std::min(double(available.width()) / MainWindowSize.width(),
                                 double(available.height()) / MainWindowSize.height());
    // Half steps put every other pixel of a window on a whole pixel of the
    // screen, and finer ones would gain little room.
    return std::max(Smallest, std::floor(room * 2) / 2);
}

std::optional<double> scaleFromText(const QString& text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || scale < Smallest || scale > Largest)
        return std::nullopt;
    return scale;
}

double interfaceScale()
{
    const auto* screens = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    return screens ? screens->devicePixelRatio() : 1.0;
}
