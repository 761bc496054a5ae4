// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class App;
class QLabel;
class QPushButton;

// Explains the letter-case choice of the options to the typing games.
class Note : public QDialog {
    Q_OBJECT
public:
    explicit Note(App& app);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
};
