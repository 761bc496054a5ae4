#pragma once

#include <QDialog>

class App;

class MemMatch : public QDialog {
public:
    explicit MemMatch(App& app);

private:
    App& app_;
};
