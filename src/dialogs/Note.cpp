// SPDX-License-Identifier: GPL-3.0-or-later
#include "Note.h"

#include "app/Look.h"

#include <QLabel>
#include <QPushButton>

Note::Note(App&)
{
    QWidget* face = makeToolWindowFace(*this, 266, 154, Qt::white);
    const QFont verdana = fontOf("Verdana", 9.75);
    Label1 = makeLabel(face,
                       "Only the on-screen keyboard will be affected by your choice here.  The words will "
                       "always appear in lower case, except where an initial capital letter is required, "
                       "in which case it will appear automatically.",
                       8, 8, 249, 105, verdana);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = makeFlatButton(face, "OK", QColor(0xC0, 0xC0, 0xC0), 104, 112, 81, 33, verdana);
    // Escape does the same as "OK": the note only ever hides.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}
