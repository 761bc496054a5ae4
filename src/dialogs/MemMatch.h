#pragma once

#include <QDialog>

class App;
class QLabel;
class QPushButton;

class MemMatch : public QDialog {
public:
    explicit MemMatch(App& app);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    App& app_;
};
