// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skeleton.h"

#include "SkeletonRules.h"
#include "app/App.h"
#include "app/Look.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Each picture stays this long before TimerNext shows the next one.
constexpr int NextMs = 2000;
constexpr QRect PictureFrame(339, 120, 252, 182);
constexpr QRect WordPlace(284, 320, 361, 45);
// The x is the card's centre: showResult subtracts half the card's width.
constexpr QPoint ResultPlace(464, 200);

// Where a game of the table has its layout beside the others in
// src/core/Games.cpp, the skeleton keeps its own.
const SoloLayout Layout{
    .start = {{410, 472, 125, 41}, u" Start "_s},
    .stop = {{410, 536, 125, 41}, u" Stop "_s},
    .notes = {{168, 536, 185, 41}, u" Notes "_s},
    .options = {{380, 536, 185, 41}, u" Options "_s},
    .menu = {{592, 536, 185, 41}, u" Menu "_s},
};

}  // namespace

const GameInfo& Skeleton::info()
{
    // Built once on first call and shared by the constructor and any later caller.
    static const GameInfo Row{
        .title = u"Esqueleto"_s,
        .colour = QColor(0x40, 0x40, 0x60),
        .menu = {{704, 224}, QColor(0x80, 0x80, 0xC0), 14.25},
        .frame = nullptr,
        .solo = &Layout,
        .needsKeys = false,
        .helpPage = 0,
        .options = {.letterCase = true},
    };
    return Row;
}

// frame is declared first, so it is built before TimerNext; this object serves both as the frame's
// window and as its hooks.
Skeleton::Skeleton(App& app)
    : frame(app, *this, info(), *this), TimerNext(app.clock(), NextMs, [this] { ShowNext(); }), app_(app)
{
    // Owned timers are stopped by frame.reset, so a stopped game gets no late ShowNext.
    frame.ownTimers({&TimerNext});
    PictureBox = new QLabel(frame.Background);
    PictureBox->setGeometry(PictureFrame);
    giveBorder(*PictureBox);
    PictureBox->setAlignment(Qt::AlignCenter);
    WordBox = makeLabel(frame.Background, {}, WordPlace.x(), WordPlace.y(), WordPlace.width(), WordPlace.height(),
                        comicFont(21.75));
    WordBox->setAlignment(Qt::AlignCenter);
    setBackgroundColour(WordBox, Qt::white);
}

SharedState& Skeleton::state()
{
    return app_.state();
}

void Skeleton::StartAction()
{
    // On failure loadRandomTopic has already reset the frame and returned to the menu.
    if (!frame.loadRandomTopic())
        return;  // no topic could be loaded: back at the menu
    // With Shown at -1 the first ShowNext shows picture 0 at once; the timer then brings each
    // later one.
    Shown = -1;
    ShowNext();
    TimerNext.start();
}

void Skeleton::StopAction()
{
    Shown = -1;
    PictureBox->clear();
    WordBox->clear();
}

void Skeleton::ShowNext()
{
    const SharedState& s = state();
    const std::optional<int> next = nextPicture(Shown, s.WordCount);
    // Past the last picture: stop the timer, praise, then reset, which runs StopAction and clears
    // the boxes.
    if (!next) {
        TimerNext.stop();
        app_.PlayEffectIfOn("success.wav");
        frame.showResult({"¡ Muy bien !", " Well done! "}, {u"%1 palabras"_s.arg(s.WordCount), u" %1 words "_s.arg(s.WordCount)}, ResultPlace);
        frame.reset();
        return;
    }
    Shown = *next;
    PictureBox->setPixmap(QPixmap::fromImage(app_.pictures().picture(wordPicturePath(s, Shown))));
    // CapitalLetters picks the upper-case list, which must line up index by index with Words.
    WordBox->setText(s.CapitalLetters ? s.WordsUpper[Shown] : s.Words[Shown]);
    app_.sound().PlayEffect(wordSoundMedia(s, Shown));
}
