// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>

class QLabel;

// The picture stretched smoothly over the inside of `label`, in as many
// pixels as the screen has there: what a label with scaled contents draws,
// made once here, so that the labels that show the same picture share it and
// none scales it again as it paints.
QPixmap squeezedInto(const QImage& picture, const QLabel& label);
