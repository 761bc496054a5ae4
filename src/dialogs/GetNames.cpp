#include "GetNames.h"

#include "app/App.h"

GetNames::GetNames(App& app) : Timer2(app.clock(), 20), app_(app)
{
}

void GetNames::prepareForOpening(bool)
{
}
