// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arrow keys of the topic chooser.
enum class ArrowKey { Up, Down, Left, Right };

// The topic selected after an arrow key, from the one selected now (-1 none).
// The keys walk the topic numbers as five columns of sixteen (0-15, 16-31,
// 32-47, 48-63, 64-77) with "Otros" (78) at the foot of the last column,
// whatever the labels' places on screen. From nothing selected, Up and Right
// lead below 0, where Enter does nothing.
int moveSelection(int selected, ArrowKey key);
