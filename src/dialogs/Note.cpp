#include "Note.h"

#include "app/App.h"

Note::Note(App& app) : app_(app)
{
}
