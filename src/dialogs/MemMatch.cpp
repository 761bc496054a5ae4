#include "MemMatch.h"

#include "app/App.h"

MemMatch::MemMatch(App& app) : app_(app)
{
}
