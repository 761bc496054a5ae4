// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// What a game shows where one of its own pictures cannot be read: a light
// grey card with a drawn picture frame, so that the game goes on and the gap
// is plain to see.
QImage placeholderPicture(QSize size);
