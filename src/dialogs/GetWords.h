#pragma once

#include "core/Clock.h"

#include <QDialog>

class App;

class GetWords : public QDialog {
public:
    explicit GetWords(App& app);

    Timer Timer1;

private:
    App& app_;
};
