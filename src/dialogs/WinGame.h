#pragma once

#include <QDialog>

class App;

class WinGame : public QDialog {
public:
    explicit WinGame(App& app);

private:
    App& app_;
};
