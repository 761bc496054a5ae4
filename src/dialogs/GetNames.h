#pragma once

#include "core/Clock.h"

#include <QDialog>

class App;

class GetNames : public QDialog {
public:
    explicit GetNames(App& app);

    Timer Timer2;

private:
    App& app_;
};
