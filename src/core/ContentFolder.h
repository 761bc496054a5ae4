// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder that holds the program's content (Words_s.txt, Pictures/,
// Sounds/), found from the folder of the program file: the program's own
// folder when the content lies beside it (the build tree, a copied folder),
// else ../share/lorvanta beside an installed program. A teacher's own files
// are looked up there too, so it is what the program calls AppFolder.
QString contentFolder(const QString& programFolder);
