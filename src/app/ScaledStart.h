// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <memory>
#include <optional>
#include <vector>

class QApplication;
class Settings;

// The whole interface is drawn at one scale: Qt multiplies every window,
// font, line and click by the factor it is given as the application starts,
// so the windows keep their layout in their own pixels and need know nothing
// of it.
//
// The application, started at that factor: `asked` (from the command line)
// where given, else 1 when the class chose the windows' own size, else the
// largest that fits the screen: all of it when the windows open in full
// screen, else the area the desktop's panels leave free. The screen is known
// only to a running application, so it starts at the factor the settings
// remember for the screen of the last run, and once more, at the factor that
// fits, only when this screen is not that one (the first run, a new
// projector). A desktop that sets QT_SCALE_FACTOR itself keeps its own.
class ScaledApplication {
public:
    ScaledApplication(int argc, char** argv, Settings& settings, std::optional<double> asked, bool fullScreen);
    ~ScaledApplication();
    ScaledApplication(const ScaledApplication&) = delete;
    ScaledApplication& operator=(const ScaledApplication&) = delete;

    // 1, or 2 when the screen was not the one the settings remembered.
    int starts() const { return starts_; }

private:
    void start(double scale);
    // The area the windows fit in, in this program's pixels.
    QSize area(bool fullScreen) const;

    // QApplication takes its own options out of the arguments it is given, so
    // each start gets a fresh copy, which lives as long as it does.
    std::vector<char*> given_;
    std::vector<char*> arguments_;
    int count_ = 0;
    double scale_ = 1;
    int starts_ = 0;
    std::unique_ptr<QApplication> application_;
};
