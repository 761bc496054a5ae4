// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopicKeys.h"

#include "Topics.h"

namespace {

constexpr int None = -1;
constexpr int ColumnHeight = 16;
constexpr int LastColumnTop = 4 * ColumnHeight;  // 64

int down(int selected)
{
    // Down walks the numbers in order, so the foot of one column leads to the top of the next (15
    // to 16). Otros leads back to 0, as nothing selected does.
    return selected == None || selected == OtherFilesLabel ? 0 : selected + 1;
}

int up(int selected)
{
    return selected == 0 ? OtherFilesLabel : selected - 1;
}

int right(int selected)
{
    if (selected == OtherFilesLabel)
        return ColumnHeight - 1;
    // The last column wraps to the same row of the first (64 to 0, 77 to 13). Nothing selected,
    // -1, gives -65.
    if (selected == None || selected >= LastColumnTop)
        return selected - LastColumnTop;
    if (selected <= 61)
        return selected + ColumnHeight;
    return selected == 62 ? 14 : OtherFilesLabel;  // 62 and 63 have no neighbour in the short last column
}

int left(int selected)
{
    // Rows 0-13 wrap to the last column (13 to 77). Nothing selected, -1, also lands here and
    // gives 63.
    if (selected <= 13)
        return selected + LastColumnTop;
    if (selected == OtherFilesLabel)
        return LastColumnTop - 1;
    // Otros counts as row 15 of the last column, so 14 skips past that column's empty row to 62,
    // and 15 reaches Otros.
    if (selected == 14)
        return 62;
    if (selected == 15)
        return OtherFilesLabel;
    return selected - ColumnHeight;
}

}  // namespace

int moveSelection(int selected, ArrowKey key)
{
    switch (key) {
    case ArrowKey::Up:
        return up(selected);
    case ArrowKey::Down:
        return down(selected);
    case ArrowKey::Left:
        return left(selected);
    case ArrowKey::Right:
        return right(selected);
    }
    // Reached only for a key value outside the four enumerators.
    return selected;
}
