#include "GetWords.h"

#include "app/App.h"

GetWords::GetWords(App& app) : Timer1(app.clock(), 20), app_(app)
{
}
