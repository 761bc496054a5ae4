#include "Options.h"

#include "app/App.h"

Options::Options(App& app) : Timer1(app.clock(), 20), app_(app)
{
}
