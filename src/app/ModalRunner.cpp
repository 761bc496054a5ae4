// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalRunner.h"

#include <QDialog>

void ExecModalRunner::run(QDialog& dialog)
{
    dialog.exec();
}
