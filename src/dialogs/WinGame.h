#pragma once

#include <QDialog>

class App;
class QLabel;
class QPushButton;

class WinGame : public QDialog {
public:
    explicit WinGame(App& app);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    App& app_;
};
