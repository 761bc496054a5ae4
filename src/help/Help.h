#pragma once

#include "core/Clock.h"

#include <QDialog>

class App;

class Help : public QDialog {
public:
    explicit Help(App& app);

    Timer Timer1;

private:
    App& app_;
};
