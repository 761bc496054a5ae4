// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/Games.h"

#include <QWidget>
#include <array>
#include <future>
#include <map>

class App;
class QImage;
class QLabel;
class QPushButton;

// The program's home: the artwork with the seven game buttons, the menu
// music, and at start-up a cover that splits in four and slides away.
class Menu : public QWidget {
    Q_OBJECT
public:
    explicit Menu(App& app);

    // Starts the music again at once when it is switched on.
    void resumeMusic();

    QLabel* Background;
    std::map<Game, QPushButton*> SelectGame;  // a button for each game in the table
    QPushButton* Command1;  // "Salir"
    QPushButton* Command4;  // "Notas"
    QPushButton* Command9;  // "Música"
    QPushButton* fullScreenButton;  // "Pantalla completa", or "Ventana" while in full screen
    // The cover. Quarter[0] shows its piece itself; the others hold it in
    // Picture1[1..3] (Picture1[0] stays null).
    std::array<QLabel*, 4> Quarter{};
    std::array<QLabel*, 4> Picture1{};

    Timer Timer1;      // once, 500 ms after start: music on, cover animation started
    Timer Timer2;      // one step of the cover animation
    Timer MusicTimer;  // plays the music once more

signals:
    // What the cover hides is built: the first frame is on the screen, or
    // Timer1 has ticked.
    void startUpFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildButtons();
    void buildCover();
    void showCover(std::array<QImage, 4> pieces);
    void releaseCover();
    void finishStartUp();
    void Timer1Tick();
    void Timer2Tick();
    void MusicTimerTick();
    void selectGame(Game id);
    void switchMusic();
    void showScreenCaption();
    void quit();

    App& app_;
    int coverSteps_ = 0;
    bool startUpFinished_ = false;
    std::future<void> captionFonts_;
};
