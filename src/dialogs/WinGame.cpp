#include "WinGame.h"

#include "app/App.h"

WinGame::WinGame(App& app) : app_(app)
{
}
