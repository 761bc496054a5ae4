// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Doubles.h"
#include "app/App.h"
#include "app/ModalRunner.h"
#include "core/Clock.h"

#include <QDialog>
#include <QSize>
#include <QTemporaryDir>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

// Stands in for the person at a modal dialog: shows it, lets the virtual
// clock run on (so that the dialog's opening timer fills it), hands it to the
// next scripted responder, and returns once the dialog is hidden. A dialog
// that no responder expects is recorded in `unexpected`, closed, and fails
// the test unless the test looks at it itself.
class ScriptedModal : public ModalRunner {
public:
    using Responder = std::function<void(QDialog&)>;
    explicit ScriptedModal(VirtualClock& clock) : clock_(clock) {}

    void run(QDialog& dialog) override;
    void respond(Responder responder) { responders_.push_back(std::move(responder)); }
    bool allAnswered() const { return responders_.empty(); }

    QStringList shown;       // class names of the dialogs shown, in order
    QStringList over;        // for each, the class of the window it was kept over ("" for none)
    QStringList unexpected;  // dialogs shown with no responder left
    bool failOnUnexpected = true;
    int settleMs = 100;      // time the person takes before acting

private:
    VirtualClock& clock_;
    std::deque<Responder> responders_;
};

// The program with its seams replaced: virtual time, scripted random numbers,
// recorded sound and scripted dialogs. The content is the program's own; the
// settings live in `settingsFile`, by default a file of a temporary folder
// that starts empty.
struct TestApp {
    explicit TestApp(const QString& appFolder = {}, const QString& settingsFile = {});
    // Fails the test when a scripted answer was never used.
    ~TestApp();

    // The teacher's own topics and the spoken words go here, never into the
    // home folder of whoever runs the tests.
    QTemporaryDir userFolders;
    VirtualClock clock;
    ScriptedRandom random;
    RecordingPlayer player;
    ScriptedMicrophone microphone;
    ScriptedModal modal{clock};
    QTemporaryDir settingsFolder;
    Settings settings;
    App app;
    int endRequests = 0;  // how often the program asked to end

    SharedState& state() { return app.state(); }
};

// Text of a message box shown through the modal seam.
QString messageText(const QDialog& dialog);
// A teacher's own word set: the file folder + stem + extension holding the
// words joined by `separator`, and a small picture folder + stem + p + ".jpg"
// for each word p. Returns the file's path.
QString writeUserWordSet(const QString& folder, const QString& stem, const QStringList& words,
                         const QString& extension = ".txt", const QString& separator = "\r\n");
// Types on the computer's keyboard into a box. QTest::keyClicks takes ASCII
// only; accented letters come as the key of their capital with their own text.
void type(QWidget* box, const QString& text);
// A small progressive JPEG whose header claims `size` pixels: a few hundred
// bytes that would take gigabytes to decode.
QByteArray jpegClaiming(QSize size);
// Puts text on the clipboard and pastes it into a box with Ctrl+V.
void paste(QWidget* box, const QString& text);
// Clicks the push button with the given caption in a dialog.
void clickButton(QWidget& parent, const QString& caption);
