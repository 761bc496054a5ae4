// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <QDialog>
#include <array>

class App;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class OnScreenKeyboard;
struct EnterMove;

// The player set-up of the picture-word games: one player against the
// computer or two, their names, and in "¡Burro!" each player's snap key.
// Names are typed on the computer's keyboard or on an on-screen keyboard
// that unfolds below. The players reach the shared state only on "OK".
class GetNames : public QDialog {
    Q_OBJECT
public:
    explicit GetNames(App& app);

    // Before a game's opening asks for the players: the key prompts and key
    // boxes shown only when the game needs keys, "OK" disabled, the first
    // name box emptied when player A has no name yet.
    void prepareForOpening();

    // Escape does what "Cancel" does.
    void reject() override;

    QWidget* Background = nullptr;  // holds the controls inside the border
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;  // " 1 jugador"
    QRadioButton* Option2 = nullptr;  // " 2 jugadores"
    QLabel* Label1 = nullptr;         // "¿Primer jugador?"
    QLabel* Label2 = nullptr;         // "¿Segundo jugador?"
    QLabel* Label3 = nullptr;         // "¿Tecla?" of player A
    QLabel* Label4 = nullptr;         // "¿Tecla?" of player B
    std::array<QLineEdit*, 4> TextBox{};  // names 0, 1; keys 2, 3
    QPushButton* Command1 = nullptr;      // "OK"
    QPushButton* Command2 = nullptr;      // "Cancel"
    QPushButton* Command3 = nullptr;      // "Teclado" / "Ocultar"
    // The on-screen keyboard; its keys report the character they type, or an
    // OnScreenCommand.
    OnScreenKeyboard* Picture2 = nullptr;
    Timer Timer2;  // once, 20 ms after the caller started it: fills the boxes
    Timer& openingTimer() { return Timer2; }

protected:
    // The name and key boxes' keys and focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildKeyboard();
    void showKeyBoxes(bool shown);
    void Timer2Tick();
    void fillBoxes();
    void focusFirstEmptyBox();
    void Option1Click();
    void Option2Click();
    void focusAfterOption(QWidget* otherwise);
    void boxChanged(int box);
    void refuseTakenKey(int box);
    bool keyTyped(int box, const QKeyEvent& key);
    void typeText(int box, const QString& text);
    void Command3Click();
    void unfoldKeyboard(bool unfold);
    void LetterClick(int key);
    void follow(const EnterMove& move);
    void UpdateOkButton();
    void Command1Click();
    void Command2Click();
    bool keysNeeded() const;
    bool twoPlayers() const;

    App& app_;
    QString EnteredNameA;  // text of the first name box
    QString EnteredNameB;  // text of the second name box
    int EnteredKeyA = 0;   // character code in the first key box, 0 when empty
    int EnteredKeyB = 0;
    int FocusedBox = -1;      // the box that last had the focus; -1 none since opening
    bool refilling_ = false;  // the opening is filling the boxes from the shared state
};
