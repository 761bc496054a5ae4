// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/OptionRules.h"

#include <QDialog>

class App;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The options of the game that opens it (CurrentGame): the computer's level,
// the speed of "¡Burro!", what happens to used words, capital or small
// letters and the on-screen keyboard. Each opening shows what the shared
// state holds; nothing is stored until "OK".
class Options : public QDialog {
    Q_OBJECT
public:
    explicit Options(App& app);

    QGroupBox* Frame1 = nullptr;  // "Nivel de dificultad"
    QRadioButton* Option1 = nullptr;  // " Principiante"
    QRadioButton* Option2 = nullptr;  // " Intermedio"
    QRadioButton* Option3 = nullptr;  // " Experto"
    QGroupBox* Frame2 = nullptr;  // "Velocidad"
    QLabel* Label1 = nullptr;     // "Más lento"
    QLabel* Label2 = nullptr;     // "Más rápido"
    QScrollBar* HScroll1 = nullptr;
    QWidget* Picture2 = nullptr;  // the used-words choice
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QWidget* Picture1 = nullptr;  // the letter-case choice
    QRadioButton* Option6 = nullptr;  // " Mayúsculas "
    QRadioButton* Option7 = nullptr;  // " Minúsculas"
    QPushButton* Command3 = nullptr;  // "Note"
    QCheckBox* Check3 = nullptr;      // " Mostrar el teclado  "
    QCheckBox* normalSize = nullptr;  // " Tamaño normal (1×)": no scaling to the screen
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"
    Timer Timer1;  // opening: fills the dialog from the shared state
    Timer& openingTimer() { return Timer1; }

private:
    void buildLevels(QWidget* face);
    void buildSpeed(QWidget* face);
    void buildUsedWords(QWidget* face);
    void buildLetterCase(QWidget* face);
    void Timer1Tick();
    void wordUsedWordsChoice(UsedWordsChoice choice);
    void showLevel(int level, bool open);
    void confirm();
    void showNote();

    App& app_;
    QButtonGroup* levels_ = nullptr;  // Option1-3 as levels 1-3
};
