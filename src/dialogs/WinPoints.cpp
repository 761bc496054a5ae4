#include "WinPoints.h"

#include "app/App.h"

WinPoints::WinPoints(App& app) : app_(app)
{
}
