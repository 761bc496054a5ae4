#pragma once

#include <QDialog>

class App;

class Note : public QDialog {
public:
    explicit Note(App& app);

private:
    App& app_;
};
