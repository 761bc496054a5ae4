#pragma once

#include "core/Clock.h"

#include <QDialog>
#include <array>

class App;
class QLabel;
class QLineEdit;
class QPushButton;

class GetNames : public QDialog {
public:
    explicit GetNames(App& app);

    // Before a game's opening asks for the players: the key prompts and key
    // boxes shown only when the game needs keys, "OK" disabled, the first
    // name box emptied when player A has no name yet.
    void prepareForOpening(bool keysNeeded);

    QLabel* Label3 = nullptr;  // "¿Tecla?" of player A
    QLabel* Label4 = nullptr;  // "¿Tecla?" of player B
    std::array<QLineEdit*, 4> TextBox{};  // names 0, 1; keys 2, 3
    QPushButton* Command1 = nullptr;      // "OK"
    Timer Timer2;

private:
    App& app_;
};
