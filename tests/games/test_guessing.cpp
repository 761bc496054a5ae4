// SPDX-License-Identifier: GPL-3.0-or-later
// "Juego de adivinanzas" played from the menu on the virtual clock: by two
// people and against the computer at each level, typed on the computer's
// keyboard and on the on-screen keys, and stopped while the computer types.
#include "PersonMoves.h"
#include "GameFixture.h"
#include "dialogs/WinGame.h"
#include "games/guessing/Guessing.h"
#include "games/guessing/GuessingRules.h"
#include "core/Players.h"
#include "core/WordText.h"
#include "support/TestApp.h"
#include "widgets/OnScreenKeyboard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int JudgeMs = 1800;
constexpr int ResultMs = 1200;

}  // namespace

class TestGuessing : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(fixture_.folder()); }
    void twoPeoplePlayToTheEnd();
    void computerPlaysAWholeGame_data();
    void computerPlaysAWholeGame();
    void computerTypesItsAnswer();
    void computerTypesWholeCharacters();
    void stopWhileTheComputerTypes();
    void typingTakesTheWordsCapitals_data();
    void typingTakesTheWordsCapitals();
    void wordListShowsWhenAsked();
    void keyboardAloneGameAfterGame();
    void longWordsStayInTheirPlaces();

private:
    Guessing& openWith(const QString& playerB, int difficulty = 2)
    {
        Guessing& g = openStopped<Guessing>(*t_, playerB, difficulty);
        QApplication::setActiveWindow(&g);  // so that the answer box can hold the focus
        return g;
    }
    // "Comenzar", with the pictures in the set's own order.
    void start(Guessing& g)
    {
        for (int w = 0; w < PictureCount; ++w)
            t_->random.script.push_back(drawing(w, PictureCount));
        QTest::mouseClick(g.frame.Command1, Qt::LeftButton);
    }
    int hidden(const Guessing& g) const { return t_->state().CardOrder[g.CurrentCard]; }
    // A person's answer after the article in the box, then "OK" and the wait
    // for the judgement.
    void answer(Guessing& g, bool right)
    {
        answerHiddenPicture(g, t_->state(), right);
        t_->clock.advance(JudgeMs);
    }
    void pressOnCard()
    {
        t_->modal.respond([this](QDialog& dialog) {
            card_ = cardText(dialog);
            const auto& card = static_cast<ResultCard&>(dialog);
            cardColour_ = card.Label2->palette().color(QPalette::WindowText);
            cardToolTip_ = card.Label2->toolTip();
            QTest::mouseClick(card.Command1, Qt::LeftButton);
        });
    }
    QString lastSound() const { return t_->player.fileNames().value(t_->player.played.size() - 1); }
    bool stopped(const Guessing& g) const
    {
        return g.frame.Command1->isVisible() && !g.frame.Command2->isVisible() && !g.Command10->isVisible()
               && !g.Command12->isVisible() && !g.Picture2->isVisible() && !g.AccentChars->isVisible()
               && !g.AnswerBox->isVisible() && !g.TextBox->isEnabled();
    }

    GameFixture fixture_;
    std::unique_ptr<TestApp> t_;
    QString card_;
    QColor cardColour_;
    QString cardToolTip_;
};

void TestGuessing::twoPeoplePlayToTheEnd()
{
    Guessing& g = openWith("Bea");
    QVERIFY(stopped(g));
    start(g);
    // The picture of each turn and whether its answer is right. A wrong
    // answer leaves the picture in the cycle; the last picture comes back at
    // every turn; the turn passes after right answers too.
    const struct {
        int word;
        bool right;
    } turns[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false},
                 {7, true}, {8, true}, {1, true}, {6, false}, {6, false}, {6, true}};
    int turn = 0;
    for (const auto& [word, right] : turns) {
        const bool last = ++turn == static_cast<int>(std::size(turns));
        QCOMPARE(g.frame.PlayerName->text(), turn % 2 ? "Jugador: Ana" : "Jugador: Bea");
        QCOMPARE(hidden(g), word);
        QCOMPARE(shownColour(g.Image1), GameFixture::QuestionColour);
        QCOMPARE(g.Image1->accessibleName(), QString());  // a screen reader gives nothing away
        QCOMPARE(g.TextBox->text(), prefilledArticle(GameFixture::Words[word]));
        QVERIFY(g.TextBox->hasFocus());
        if (last)
            pressOnCard();
        answer(g, right);
        if (word != 8)  // the picture of word 8 is missing
            QCOMPARE(shownColour(g.Image1), GameFixture::wordColour(word));
        QCOMPARE(g.Image1->accessibleName(), GameFixture::Words[word]);
        const QStringList sounds = t_->player.fileNames();
        QCOMPARE(sounds.mid(sounds.size() - 2),
                 (QStringList{QString("fix%1.wav").arg(word), right ? "dingdong.wav" : "uhu.wav"}));
        if (last)
            break;
        QVERIFY(g.Command10->isVisible());
        QTest::mouseClick(g.Command10, Qt::LeftButton);
    }
    QVERIFY(card_.isEmpty());  // the result comes a little later
    t_->clock.advance(ResultMs);
    QCOMPARE(card_, " / Ana gana!");
    QCOMPARE(cardColour_, GameFixture::BlueColour);
    QCOMPARE(cardToolTip_, " Ana wins! ");
    QCOMPARE(lastSound(), "success.wav");
    QCOMPARE(g.ScoreA->text(), "5");
    QCOMPARE(g.ScoreB->text(), "4");
    QCOMPARE(g.ScoreA->accessibleDescription(), "Ana");  // whose score a screen reader says it is
    QCOMPARE(g.ScoreB->accessibleDescription(), "Bea");
    QVERIFY(stopped(g));
}

void TestGuessing::computerPlaysAWholeGame_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::newRow("beginner") << 1;
    QTest::newRow("intermediate") << 2;
    QTest::newRow("expert") << 3;
}

void TestGuessing::computerPlaysAWholeGame()
{
    QFETCH(int, difficulty);
    Guessing& g = openWith(ComputerName, difficulty);
    SharedState& s = t_->state();
    start(g);
    pressOnCard();
    // Ana always answers right, so the game ends.
    for (int turn = 0; s.PointsA + s.PointsB < PictureCount; ++turn) {
        QVERIFY(turn < 2 * PictureCount);
        if (!computerToMove(t_->state())) {
            answer(g, true);
        } else {
            // "OK" cannot reveal the picture a second time while the computer types.
            QVERIFY(!g.Command12->isEnabled());
            const int word = hidden(g);
            const int guess = g.ComputerGuess;
            const int pointsBefore = s.PointsB;
            QVERIFY(difficulty == 1 || !g.Guessed[guess]);
            QVERIFY(guess != g.PreviousWord || s.PointsA + s.PointsB == PictureCount - 1);
            QVERIFY(s.Words[guess].startsWith(g.AnswerBox->text()));
            t_->clock.advance(1200 + 300 * s.Words[guess].size() + 1000 + JudgeMs);
            QCOMPARE(g.AnswerBox->isVisible() ? g.AnswerBox->text() : s.Words[guess], s.Words[guess]);
            QCOMPARE(s.PointsB, pointsBefore + (guess == word ? 1 : 0));
        }
        if (g.Command10->isVisible())
            QTest::mouseClick(g.Command10, Qt::LeftButton);
    }
    t_->clock.advance(ResultMs);
    const bool computerWon = s.PointsB > s.PointsA;
    QCOMPARE(card_, computerWon ? " / El ordenador gana!" : " / Ana gana!");
    QCOMPARE(cardToolTip_, computerWon ? " The computer wins! " : " Ana wins! ");
    QCOMPARE(lastSound(), computerWon ? "laugh.wav" : "success.wav");
    QVERIFY(stopped(g));
}

void TestGuessing::computerTypesItsAnswer()
{
    Guessing& g = openWith(ComputerName);
    t_->state().CurrentPlayer = 1;  // the computer has the first turn
    // "la casa" is hidden; the computer answers "la bicicleta de montaña".
    for (int w : {4, 0, 1, 2, 3, 5, 6, 7, 8})
        t_->random.script.push_back(drawing(w, PictureCount));
    t_->random.script.push_back(drawing(6, PictureCount));
    QTest::mouseClick(g.frame.Command1, Qt::LeftButton);
    QCOMPARE(g.AnswerBox->text(), "la ");
    QVERIFY(g.AnswerBox->isVisible());
    QVERIFY(!g.TextBox->isVisible());
    QVERIFY(!g.Command12->isEnabled());

    const auto clicks = [this] { return t_->player.fileNames().count("click.wav"); };
    t_->clock.advance(1199);
    QCOMPARE(g.AnswerBox->text(), "la ");
    t_->clock.advance(1);
    QCOMPARE(g.AnswerBox->text(), "la b");
    QCOMPARE(clicks(), 1);
    t_->clock.advance(300 * 9);
    QCOMPARE(g.AnswerBox->text(), "la bicicleta ");
    QCOMPARE(clicks(), 9);  // no click for the blank
    t_->clock.advance(300 * 10);
    QCOMPARE(g.AnswerBox->text(), u"la bicicleta de montaña"_s);
    QCOMPARE(clicks(), 18);
    t_->clock.advance(999);
    QCOMPARE(shownColour(g.Image1), GameFixture::QuestionColour);
    t_->clock.advance(1);
    QCOMPARE(shownColour(g.Image1), GameFixture::wordColour(4));
    QCOMPARE(lastSound(), "fix4.wav");
    t_->clock.advance(JudgeMs);
    QCOMPARE(lastSound(), "uhu.wav");
    QCOMPARE(g.ScoreB->text(), "0");
    QVERIFY(g.Command10->isVisible());
}

// A character beyond the Basic Multilingual Plane (an emoji) is typed
// whole, never as half of its pair.
void TestGuessing::computerTypesWholeCharacters()
{
    Guessing& g = openWith(ComputerName);
    t_->state().CurrentPlayer = 1;
    t_->state().Words[6] = u"la 🚲"_s;
    for (int w : {4, 0, 1, 2, 3, 5, 6, 7, 8})
        t_->random.script.push_back(drawing(w, PictureCount));
    t_->random.script.push_back(drawing(6, PictureCount));
    QTest::mouseClick(g.frame.Command1, Qt::LeftButton);
    t_->clock.advance(1200);
    QCOMPARE(g.AnswerBox->text(), u"la 🚲"_s);
    t_->clock.advance(1000);
    QCOMPARE(shownColour(g.Image1), GameFixture::wordColour(4));
}

void TestGuessing::stopWhileTheComputerTypes()
{
    Guessing& g = openWith(ComputerName);
    t_->state().CurrentPlayer = 1;
    start(g);
    t_->clock.advance(1500);
    QVERIFY(g.AnswerBox->text().size() > 3);
    const int soundsBefore = static_cast<int>(t_->player.played.size());
    QTest::mouseClick(g.frame.Command2, Qt::LeftButton);
    QVERIFY(stopped(g));
    QVERIFY(g.Image1->pixmap().isNull());
    t_->clock.advance(20000);
    QCOMPARE(t_->player.played.size(), soundsBefore);
    QVERIFY(g.Image1->pixmap().isNull());
    QCOMPARE(g.ScoreB->text(), "0");
}

void TestGuessing::typingTakesTheWordsCapitals_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("capitals");  // the on-screen keys' captions
    QTest::addColumn<QString>("typed");  // <...> on the on-screen keys, [...] pasted
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // What each key types is the rules' table; here each way into the box,
    // and the judgement of what it holds.
    QTest::newRow("capitals typed where the word has small letters") << "el sol" << false << "SOL" << "el sol" << true;
    QTest::newRow("on-screen letters and accents, captioned in capitals")
        << u"el árbol"_s << true << u"<árbol>"_s << u"el árbol"_s << true;
    QTest::newRow("pasted, as if typed") << "Nueva York" << false << "[nueva york]" << "Nueva York" << true;
    QTest::newRow("a trailing blank is wrong") << "el sol" << false << "sol " << "el sol " << false;
}

void TestGuessing::typingTakesTheWordsCapitals()
{
    QFETCH(QString, word);
    QFETCH(bool, capitals);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    SharedState& s = t_->state();
    s.CapitalLetters = capitals;
    s.ShowKeyboard = true;
    Guessing& g = openWith("Bea");
    s.Words[0] = word;
    s.WordsUpper[0] = capitalWord(word);
    start(g);
    QCOMPARE(g.Picture2->key('a')->text(), capitals ? "A" : "a");
    QCOMPARE(g.AccentChars->key(u'á')->text(), capitals ? u"Á"_s : u"á"_s);
    bool onScreen = false;
    QString pasted;
    for (QChar c : typed) {
        if (c == u'<' || c == u'>') {
            onScreen = c == u'<';
        } else if (c == u'[') {
            pasted = "[";
        } else if (c == u']') {
            paste(g.TextBox, pasted.mid(1));
            pasted.clear();
        } else if (!pasted.isEmpty()) {
            pasted += c;
        } else if (onScreen) {
            OnScreenKeyboard* keys = c.unicode() < 128 ? g.Picture2 : g.AccentChars;
            QTest::mouseClick(keys->key(c.unicode()), Qt::LeftButton);
            QVERIFY(g.TextBox->hasFocus());
        } else {
            type(g.TextBox, c);
        }
    }
    QCOMPARE(g.TextBox->text(), answer);
    QTest::keyClick(g.TextBox, Qt::Key_Return);  // Enter gives the answer, as "OK" does
    QVERIFY(!g.Picture2->isVisible());
    t_->clock.advance(JudgeMs);
    QCOMPARE(g.ScoreA->text(), right ? "1" : "0");
}

void TestGuessing::wordListShowsWhenAsked()
{
    Guessing& g = openWith("Bea");
    t_->state().HideUsedWords = true;
    start(g);
    QVERIFY(g.Picture1->isVisible());
    QCOMPARE(g.WordList->text(), GameFixture::Words.join('\n') + '\n');
    QCOMPARE(g.Picture1->width(), g.WordList->width() + 20);
    answer(g, true);
    QCOMPARE(g.WordList->text(), GameFixture::Words.join('\n') + '\n');  // the list stays whole
    QTest::mouseClick(g.frame.Command2, Qt::LeftButton);
    QVERIFY(!g.Picture1->isVisible());

    t_->state().HideUsedWords = false;
    start(g);
    QVERIFY(!g.Picture1->isVisible());
}

// Two whole games with the keyboard alone: Return starts, Return gives each
// answer and Return on "Siguiente" goes on; the winner's card sits over the
// window every time, also after the window was moved between games.
void TestGuessing::keyboardAloneGameAfterGame()
{
    Guessing& g = openWith("Bea");
    const SharedState& s = t_->state();
    const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    for (int game = 0; game < 2; ++game) {
        g.move(40 + 200 * game, 30);
        for (int w = 0; w < PictureCount; ++w)
            t_->random.script.push_back(drawing(w, PictureCount));
        QCOMPARE(QApplication::focusWidget(), g.frame.Command1);
        enter();
        for (int turn = 0; turn < PictureCount; ++turn) {
            const QString& word = s.Words[hidden(g)];
            type(g.TextBox, word.mid(prefilledArticle(word).size()));
            enter();
            t_->clock.advance(JudgeMs);
            if (turn == PictureCount - 1)
                break;
            QCOMPARE(QApplication::focusWidget(), g.Command10);
            enter();
        }
        QRect card;
        t_->modal.respond([&card](QDialog& dialog) {
            card = dialog.geometry();
            QTest::keyClick(static_cast<ResultCard&>(dialog).Command1, Qt::Key_Return);
        });
        t_->clock.advance(ResultMs);
        const QRect window = g.frameGeometry();
        QCOMPARE(card.top(), window.top() + g.frame.Background->y() + 327);
        QVERIFY(qAbs(card.center().x() - window.center().x()) <= 1);
        QVERIFY(stopped(g));
    }
    // In play, Tab goes from the answer box on to "Parar", and Space there stops.
    t_->random.script.push_back(drawing(0, PictureCount));
    enter();
    QVERIFY(g.TextBox->hasFocus());
    for (int tab = 0; tab < 3 && !g.frame.Command2->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(g.frame.Command2->hasFocus());
    QTest::keyClick(g.frame.Command2, Qt::Key_Space);
    QVERIFY(stopped(g));
}

// A teacher's very long word is written smaller in the word list, which
// stays left of the picture, and in the answer boxes, which show it whole.
void TestGuessing::longWordsStayInTheirPlaces()
{
    Guessing& g = openWith("El ordenador");
    SharedState& s = t_->state();
    s.HideUsedWords = true;
    s.Words[0] = "el ferrocarril metropolitano largo";
    s.WordsUpper[0] = capitalWord(s.Words[0]);
    start(g);
    QVERIFY(g.Picture1->geometry().right() < g.PictureBox->x());
    QCOMPARE(g.Picture1->width(), g.WordList->width() + 20);
    for (QWidget* box : {static_cast<QWidget*>(g.TextBox), static_cast<QWidget*>(g.AnswerBox)})
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance(s.Words[0]) < g.AnswerBox->width());
}

QTEST_MAIN(TestGuessing)
#include "test_guessing.moc"
