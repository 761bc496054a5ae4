#pragma once

#include "app/App.h"
#include "app/ModalRunner.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/SoundPlayer.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

// Lists every sound the program asked for, by full path.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    void beep() override { ++beeps; }
    // The played files' names, e.g. "dingdong.wav".
    QStringList fileNames() const;
    QStringList played;
    int beeps = 0;
};

// Gives the numbers a test scripts, then carries on with a fixed-seed source.
class ScriptedRandom : public Random {
public:
    double next() override { return script.empty() ? fallback_.next() : takeFirst(); }
    std::deque<double> script;

private:
    double takeFirst()
    {
        const double r = script.front();
        script.pop_front();
        return r;
    }
    SeededRandom fallback_{20261213};
};

// Stands in for the person at a modal dialog: shows it, lets the virtual
// clock run on (so that the dialog's opening timer fills it), hands it to the
// next scripted responder, and returns once the dialog is hidden. A dialog
// that no responder expects is recorded in `unexpected` and closed.
class ScriptedModal : public ModalRunner {
public:
    using Responder = std::function<void(QDialog&)>;
    explicit ScriptedModal(VirtualClock& clock) : clock_(clock) {}

    void run(QDialog& dialog) override;
    void respond(Responder responder) { responders_.push_back(std::move(responder)); }
    bool allAnswered() const { return responders_.empty(); }

    QStringList shown;       // class names of the dialogs shown, in order
    QStringList unexpected;  // dialogs shown with no responder left
    int settleMs = 100;      // time the person takes before acting

private:
    VirtualClock& clock_;
    std::deque<Responder> responders_;
};

// The program with its seams replaced: virtual time, scripted random numbers,
// recorded sound and scripted dialogs. The content is the program's own.
struct TestApp {
    explicit TestApp(const QString& appFolder = {});

    VirtualClock clock;
    ScriptedRandom random;
    RecordingPlayer player;
    ScriptedModal modal{clock};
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
// Clicks the push button with the given caption in a dialog.
void clickButton(QWidget& parent, const QString& caption);
