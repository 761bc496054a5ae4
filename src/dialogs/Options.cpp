// SPDX-License-Identifier: GPL-3.0-or-later
#include "Options.h"

#include "Note.h"
#include "app/App.h"
#include "app/Look.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// The speed scroll bar runs from slow on the left to fast on the right, so
// its value and the time between two pictures always add up to this.
constexpr int SpeedMirror = 3500;

QRadioButton* makeOption(QWidget* parent, const QString& caption, const QString& toolTip,
                         int x, int y, int width, int height)
{
    auto* option = new QRadioButton(caption, parent);
    option->setGeometry(x, y, width, height);
    option->setToolTip(toolTip);
    return option;
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, const QString& toolTip,
                     int x, int y, int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(x, y, width, height);
    frame->setToolTip(toolTip);
    return frame;
}

QWidget* makePanel(QWidget* parent, int x, int y, int width, int height)
{
    auto* panel = new QWidget(parent);
    panel->setGeometry(x, y, width, height);
    return panel;
}

}  // namespace

Options::Options(App& app) : Timer1(app.clock(), 20, [this] { Timer1Tick(); }), app_(app)
{
    QWidget* face = makeToolWindowFace(*this, 456, 221, DialogColour);
    setFont(comicFont(12));
    buildLevels(face);
    buildSpeed(face);
    buildUsedWords(face);
    buildLetterCase(face);

    Check3 = new QCheckBox(u" Mostrar el teclado  "_s, face);
    Check3->setGeometry(16, 144, 177, 25);
    Check3->setToolTip(" Show keyboard ");
    Check3->hide();

    // Below the keyboard's tick, in every game: the scale is chosen as the
    // program starts, so the choice counts from the next start.
    normalSize = new QCheckBox(u" Tamaño normal (1×)"_s, face);
    normalSize->setGeometry(16, 176, 177, 25);
    normalSize->setToolTip(" Windows at their own size, from the next start ");

    Command1 = makeFlatButton(face, "OK", BarButtonColour, 200, 168, 97, 41, comicFont(12));
    Command2 = makeFlatButton(face, "Cancel", BarButtonColour, 344, 168, 97, 41, comicFont(12));
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    // Escape, like "Cancel", leaves without storing anything.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Options::buildLevels(QWidget* face)
{
    Frame1 = makeFrame(face, "Nivel de dificultad", " Level of difficulty ", 8, 8, 169, 113);
    Option1 = makeOption(Frame1, " Principiante", " Beginner ", 8, 28, 121, 25);
    Option2 = makeOption(Frame1, " Intermedio", " Intermediate ", 8, 52, 129, 25);
    Option3 = makeOption(Frame1, " Experto", " Expert ", 8, 76, 97, 25);
    // A group, so that two players can see no level selected at all.
    levels_ = new QButtonGroup(this);
    levels_->addButton(Option1, 1);
    levels_->addButton(Option2, 2);
    levels_->addButton(Option3, 3);
}

void Options::buildSpeed(QWidget* face)
{
    Frame2 = makeFrame(face, "Velocidad", " Speed ", 184, 8, 273, 97);
    Label1 = new QLabel(u"Más lento"_s, Frame2);
    Label1->setGeometry(8, 26, 73, 25);
    Label1->setToolTip(" Slow ");
    Label2 = new QLabel(u"Más rápido"_s, Frame2);
    Label2->setGeometry(168, 26, 89, 25);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setToolTip(" Fast ");
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setGeometry(8, 56, 249, 25);
    HScroll1->setRange(1000, 2500);
    HScroll1->setSingleStep(30);
    HScroll1->setPageStep(200);
    HScroll1->setFocusPolicy(Qt::StrongFocus);  // the arrow keys move it too
}

void Options::buildUsedWords(QWidget* face)
{
    // Lies where the speed frame lies; the two never show together.
    Picture2 = makePanel(face, 188, 32, 265, 57);
    Option4 = makeOption(Picture2, " Ocultar las palabras usadas", " Hide used words", 16, 0, 249, 31);
    Option5 = makeOption(Picture2, " Conservar las palabras usadas", " Keep used words", 16, 32, 248, 23);
    Picture2->hide();
}

void Options::buildLetterCase(QWidget* face)
{
    Picture1 = makePanel(face, 204, 104, 209, 49);
    Option6 = makeOption(Picture1, u" Mayúsculas "_s, " Capital letters ", 0, 0, 113, 23);
    Option7 = makeOption(Picture1, u" Minúsculas"_s, " Small letters ", 0, 24, 113, 23);
    Option6->setChecked(true);
    Command3 = makeFlatButton(Picture1, "Note", BarButtonColour, 128, 8, 73, 33, fontOf("Verdana", 9.75));
    Command3->hide();
    connect(Command3, &QPushButton::clicked, this, [this] { showNote(); });
}

void Options::Timer1Tick()
{
    Timer1.stop();
    const SharedState& s = app_.state();
    const OptionsOffer offer = optionsOfferFor(s.CurrentGame, s.TwoPlayers);

    HScroll1->setValue(SpeedMirror - s.SnapInterval);
    Frame2->setVisible(offer.speed);

    Picture2->setVisible(offer.usedWords != UsedWordsChoice::None);
    if (offer.usedWords != UsedWordsChoice::None) {
        wordUsedWordsChoice(offer.usedWords);
        (s.HideUsedWords ? Option4 : Option5)->setChecked(true);
    }

    Check3->setVisible(offer.keyboard);
    if (offer.keyboardFollowsSetting)
        Check3->setChecked(s.ShowKeyboard);

    showLevel(levelShown(s.TwoPlayers, s.Difficulty), offer.levelsOpen);

    Picture1->setVisible(offer.letterCase);
    (s.CapitalLetters ? Option6 : Option7)->setChecked(true);
    // Once it has come up, "Note" stays for every game that shows letter case.
    if (offer.note)
        Command3->show();
    normalSize->setChecked(app_.settings().scale() == ScaleChoice::Normal);

    Command1->setFocus();
}

void Options::wordUsedWordsChoice(UsedWordsChoice choice)
{
    if (choice == UsedWordsChoice::HideOrKeepUsed) {
        Option4->setText(" Ocultar las palabras usadas");
        Option4->setToolTip(" Hide used words ");
        Option5->setText(" Conservar las palabras usadas");
        Option5->setToolTip(" Keep used words ");
    } else {
        Option4->setText(" Mostrar las palabras");
        Option4->setToolTip(" Show the words ");
        Option5->setText(" Ocultar las palabras");
        Option5->setToolTip(" Hide the words ");
    }
}

void Options::showLevel(int level, bool open)
{
    levels_->setExclusive(false);  // else the selected level could not be cleared
    for (QAbstractButton* option : levels_->buttons()) {
        option->setChecked(levels_->id(option) == level);
        option->setEnabled(open);
    }
    levels_->setExclusive(true);
}

void Options::confirm()
{
    SharedState& s = app_.state();
    // The snap game sets its timers from these two each time it starts.
    s.SnapInterval = SpeedMirror - HScroll1->value();
    s.Difficulty = difficultyChosen(levels_->checkedId());
    if (!Picture2->isHidden())
        s.HideUsedWords = Option4->isChecked();
    if (!Picture1->isHidden())
        s.CapitalLetters = Option6->isChecked();
    if (!Check3->isHidden())
        s.ShowKeyboard = Check3->isChecked();
    app_.settings().rememberOptions(s);
    app_.settings().rememberScale(normalSize->isChecked() ? ScaleChoice::Normal : ScaleChoice::FollowScreen);
    hide();
}

void Options::showNote()
{
    Note& note = app_.note();
    note.move(frameGeometry().topLeft() + QPoint(108, 60));
    app_.showModal(note);
}
