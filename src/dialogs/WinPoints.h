#pragma once

#include <QDialog>

class App;

class WinPoints : public QDialog {
public:
    explicit WinPoints(App& app);

private:
    App& app_;
};
