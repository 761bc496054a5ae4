// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the window-opening benchmark: a bare window whose one
// button opens a bare dialog, a label and two buttons, made at the first
// click and shown again at the next, as the program's dialogs are.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QPushButton window("Abrir");
    window.resize(934, 704);
    std::unique_ptr<QDialog> dialog;
    QObject::connect(&window, &QPushButton::clicked, [&] {
        if (!dialog) {
            dialog = std::make_unique<QDialog>(&window);
            auto* label = new QLabel("Un diálogo", dialog.get());
            label->setGeometry(20, 20, 200, 30);
            auto* ok = new QPushButton("OK", dialog.get());
            ok->setGeometry(20, 70, 90, 30);
            auto* cancel = new QPushButton("Cancel", dialog.get());
            cancel->setGeometry(130, 70, 90, 30);
            QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);
            QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
            dialog->resize(240, 120);
        }
        dialog->exec();
    });
    window.show();
    return QApplication::exec();
}
