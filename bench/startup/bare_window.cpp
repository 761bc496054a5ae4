// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up benchmark: the least a Qt Widgets program
// does to show a window, a window with one button.
#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QPushButton button("Salir");
    button.resize(934, 704);
    button.show();
    return QApplication::exec();
}
