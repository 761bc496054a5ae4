#include "App.h"

#include "Look.h"
#include "ModalRunner.h"
#include "menu/Menu.h"

#include <QApplication>
#include <QMessageBox>

App::App(const QString& appFolder, Clock& clock, Random& random, SoundPlayer& player, ModalRunner& modal)
    : state_(SharedState::startingIn(appFolder)),
      clock_(clock),
      random_(random),
      sound_(state_, player),
      modal_(modal),
      wordSets_(state_, random_, pictures_, *this),
      endProgram_([] { QApplication::exit(0); })
{
    installFontSubstitutes();
}

App::~App() = default;

void App::Main()
{
    Menu& home = menu();
    home.Timer1.start();
    home.show();
}

void App::PlayEffectIfOn(const QString& name)
{
    if (state_.SoundEffectsOn)
        sound_.PlayEffect(name);
}

void App::showModal(QDialog& dialog)
{
    modal_.run(dialog);
}

void App::tell(const QString& text)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, "Lorvanta", text, QMessageBox::Ok);
    showModal(box);
}

Menu& App::menu()
{
    if (!menu_)
        menu_ = std::make_unique<Menu>(*this);
    return *menu_;
}

GameWindow* App::gameWindow(int game)
{
    switch (game) {
    default:
        return nullptr;
    }
}

void App::openHelp()
{
}

void App::ReturnToMenu(QWidget& game)
{
    Menu& home = menu();
    handOverWindowState(game, home);
    state_.CurrentGame = 0;
    home.resumeMusic();
    home.show();
    game.hide();
}

void App::endProgram()
{
    endProgram_();
}
