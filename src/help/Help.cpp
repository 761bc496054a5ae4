#include "Help.h"

#include "app/App.h"

Help::Help(App& app) : Timer1(app.clock(), 20), app_(app)
{
}
