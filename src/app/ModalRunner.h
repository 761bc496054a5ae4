// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

// The one way windows show a modal dialog. The call returns once the dialog
// is hidden again; the caller then reads what the dialog wrote into the
// shared state. Tests put a scripted responder here.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void run(QDialog& dialog) = 0;
};

// The program's runner: the dialog's own event loop.
class ExecModalRunner : public ModalRunner {
public:
    void run(QDialog& dialog) override;
};
