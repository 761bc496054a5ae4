// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedState.h"

SharedState SharedState::startingIn(const QString& appFolder)
{
    SharedState state;
    state.AppFolder = appFolder.endsWith('/') ? appFolder : appFolder + '/';
    state.SoundsFolder = state.AppFolder + "Sounds/";
    state.PicturesFolder = state.AppFolder + "Pictures/";
    return state;
}
