// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameScreen.h"

#include "app/App.h"
#include "app/Look.h"

#include <QEvent>
#include <QWidget>

namespace {

constexpr QSize OuterSize(934, 704);
constexpr int PlayAreaWidth = 929;

// Keeps the play area centred and ends the program on the close box.
class GameScreen : public QObject {
    Q_OBJECT
public:
    GameScreen(App& app, QWidget& window, QWidget& playArea) : QObject(&window), app_(app), playArea_(playArea) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Show)
            centrePanel(static_cast<QWidget&>(*watched), playArea_);
        else if (type == QEvent::Close)
            app_.endProgram();
        return QObject::eventFilter(watched, event);
    }

private:
    App& app_;
    QWidget& playArea_;
};

}  // namespace

QWidget* makeGameScreen(App& app, QWidget& window, const GameInfo& info, int playAreaHeight)
{
    window.setWindowTitle(info.title);
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint);
    setBackgroundColour(&window, info.colour);
    auto* playArea = new QWidget(&window);
    playArea->resize(PlayAreaWidth, playAreaHeight);
    playArea->setFocusPolicy(Qt::ClickFocus);  // no stop for Tab: nothing there to press
    playArea->setAccessibleName(info.title);  // where the focus rests between moves
    setBackgroundColour(playArea, info.colour);
    placeMainWindow(window, OuterSize.width(), OuterSize.height());
    centrePanel(window, *playArea);
    window.installEventFilter(new GameScreen(app, window, *playArea));
    return playArea;
}

#include "GameScreen.moc"
