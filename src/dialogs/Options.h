#pragma once

#include "core/Clock.h"

#include <QDialog>

class App;

class Options : public QDialog {
public:
    explicit Options(App& app);

    Timer Timer1;

private:
    App& app_;
};
