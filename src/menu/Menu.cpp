// SPDX-License-Identifier: GPL-3.0-or-later
#include "Menu.h"

#include "app/App.h"
#include "app/GameWindow.h"
#include "app/Look.h"
#include "menu/MenuArt.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <utility>
#include <vector>

Menu::Menu(App& app)
    : Timer1(app.clock(), 500, [this] { Timer1Tick(); }),
      Timer2(app.clock(), 1000, [this] { Timer2Tick(); }),
      MusicTimer(app.clock(), 500, [this] { MusicTimerTick(); }),
      app_(app)
{
    setWindowTitle("Lorvanta");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setBackgroundColour(this, Qt::white);

    Background = new QLabel(this);
    Background->resize(MenuPictureSize);
    setBackgroundColour(Background, Qt::white);

    buildButtons();
    buildCover();
    showCover(readCoverPieces());
    placeMainWindow(*this, 934, 704);
}

void Menu::buildButtons()
{
    for (const auto& [game, info] : games()) {
        const MenuButton& b = info.menu;
        QPushButton* button = makeFlatButton(Background, info.title, b.face, b.place.x(), b.place.y(), 201, 40,
                                             comicFont(b.fontSize));
        connect(button, &QPushButton::clicked, this, [this, id = game] { selectGame(id); });
        SelectGame[game] = button;
    }
    Command1 = makeFlatButton(Background, "Salir", BarButtonColour, 24, 616, 105, 40, comicFont(14.25));
    Command4 = makeFlatButton(Background, "Notas", BarButtonColour, 152, 616, 105, 40, comicFont(14.25));
    Command9 = makeFlatButton(Background, "Música", BarButtonColour, 280, 616, 105, 40, comicFont(14.25));
    connect(Command1, &QPushButton::clicked, this, [this] { quit(); });
    connect(Command4, &QPushButton::clicked, this, [this] { app_.openHelp(); });
    connect(Command9, &QPushButton::clicked, this, [this] { switchMusic(); });
    // Under the game buttons on the right, where the left column has its
    // fourth game: a whiteboard has no F11 to press.
    fullScreenButton = makeFlatButton(Background, {}, BarButtonColour, 704, 224, 201, 40, comicFont(14.25));
    connect(fullScreenButton, &QPushButton::clicked, this, [this] { app_.switchFullScreen(*this); });
    showScreenCaption();
}

void Menu::showScreenCaption()
{
    const bool full = isFullScreen();
    fullScreenButton->setText(full ? "Ventana" : "Pantalla completa");
    fullScreenButton->setToolTip(full ? " Back to a window (F11) " : " Full screen (F11) ");
}

// Start-up builds what the first frame shows, the cover. What the cover
// hides follows once that frame is on the screen, or at the cover's first
// timer at the latest: the picture behind the buttons, and the captions'
// fonts, looked up on a thread (the desktop's font catalogue is read the
// first time any text is measured, which can take a tenth of a second), so
// that the cover opens without a stall when it uncovers the first button.
void Menu::finishStartUp()
{
    if (startUpFinished_)
        return;
    startUpFinished_ = true;
    Background->setPixmap(QPixmap::fromImage(readMenuPicture(devicePixelRatioF())));
    std::vector<std::pair<QFont, QString>> captions;
    for (const QPushButton* button : Background->findChildren<QPushButton*>())
        captions.emplace_back(button->font(), button->text());
    captionFonts_ = std::async(std::launch::async, [captions = std::move(captions)] {
        for (const auto& [font, text] : captions)
            QFontMetrics(font).horizontalAdvance(text);
    });
    emit startUpFinished();
}

void Menu::buildCover()
{
    for (int q = 0; q < 4; ++q) {
        Quarter[q] = new QLabel(Background);
        Quarter[q]->setGeometry(QRect(QuarterStart[q], QuarterSize));
        setBackgroundColour(Quarter[q], QColor(0xC0, 0xC0, 0xC0));
        Quarter[q]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (q > 0) {
            Picture1[q] = new QLabel(Quarter[q]);
            Picture1[q]->setGeometry(QRect(QPoint(0, 0), coverPieceSize(q)));
        }
    }
}

void Menu::showCover(std::array<QImage, 4> pieces)
{
    for (int q = 0; q < 4; ++q)
        (q == 0 ? Quarter[q] : Picture1[q])->setPixmap(QPixmap::fromImage(std::move(pieces[q])));
}

// The cover is shown once: its pieces, a picture the size of the window, are
// let go once it has opened.
void Menu::releaseCover()
{
    for (int q = 0; q < 4; ++q)
        (q == 0 ? Quarter[q] : Picture1[q])->clear();
    releaseCoverPixels();
}

void Menu::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!startUpFinished_)
        QTimer::singleShot(0, this, [this] { finishStartUp(); });  // once the frame is on the screen
}

void Menu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centrePanel(*this, *Background);
}

void Menu::closeEvent(QCloseEvent* event)
{
    event->accept();
    quit();
}

void Menu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        showScreenCaption();
}

void Menu::Timer1Tick()
{
    Timer1.stop();
    finishStartUp();
    // The music comes on unless the class switched it off last time.
    app_.state().MusicOn = app_.settings().musicOn();
    if (app_.state().MusicOn) {
        MusicTimer.setInterval(500);
        MusicTimer.start();
    }
    Timer2.start();
}

void Menu::Timer2Tick()
{
    // Each step the pieces become 4 px narrower and 2 2/3 px lower, shrinking
    // towards their corners while the part of the cover they still show
    // stays where it was on screen.
    Timer2.setInterval(20);
    ++coverSteps_;
    const int narrower = 4 * coverSteps_;
    const int lower = static_cast<int>(std::lround(coverSteps_ * 8.0 / 3.0));
    const int width = QuarterSize.width() - narrower;
    const int height = QuarterSize.height() - lower;
    for (int q = 0; q < 4; ++q) {
        const bool right = q == 1 || q == 3;
        const bool bottom = q >= 2;
        const QPoint at = QuarterStart[q];
        Quarter[q]->setGeometry(at.x() + (right ? narrower : 0), at.y() + (bottom ? lower : 0), width, height);
        if (Picture1[q])
            Picture1[q]->move(right ? -narrower : 0, bottom ? -lower : 0);
    }
    if (width < 4 || height < 4) {
        for (QLabel* quarter : Quarter)
            quarter->hide();
        Timer2.stop();
        releaseCover();
    }
}

void Menu::MusicTimerTick()
{
    MusicTimer.setInterval(16050);
    app_.sound().PlayEffect("music_s.wav");
}

void Menu::resumeMusic()
{
    if (!app_.state().MusicOn)
        return;
    MusicTimer.setInterval(20);
    MusicTimer.start();
}

void Menu::selectGame(Game id)
{
    GameWindow& game = app_.gameWindow(id);
    app_.sound().PlayEffect("Blank.wav");
    MusicTimer.stop();
    app_.state().CurrentGame = id;
    setCursor(Qt::WaitCursor);
    handOverWindowState(*this, game.window());
    game.openingTimer().start();
    game.window().show();
    unsetCursor();
    hide();
}

void Menu::switchMusic()
{
    SharedState& state = app_.state();
    if (state.MusicOn) {
        app_.sound().PlayEffect("Blank.wav");
        state.MusicOn = false;
        MusicTimer.stop();
    } else {
        MusicTimer.setInterval(20);
        MusicTimer.start();
        state.MusicOn = true;
    }
    app_.settings().rememberMusic(state.MusicOn);
}

void Menu::quit()
{
    app_.sound().PlayEffect("Blank.wav");
    app_.endProgram();
}
