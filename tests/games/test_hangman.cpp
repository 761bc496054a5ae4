// SPDX-License-Identifier: GPL-3.0-or-later
// "Juego del ahorcado" played from the menu on the virtual clock: right and
// wrong letters, a won and a lost game with their answer and result, used
// letters, capital letters, a word line too long for its size, and the
// figure's swing poses.
#include "app/Look.h"
#include "core/Topics.h"
#include "dialogs/WinGame.h"
#include "games/hangman/Hangman.h"
#include "support/TestApp.h"
#include "menu/Menu.h"
#include "widgets/OnScreenKeyboard.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>

namespace {

// Two topics of the master list whose word i has the picture colour(i).
// The first game's topic can never be topic 0, the one the window starts with.
constexpr int FirstTopic = 1;
constexpr int SecondTopic = 46;
const QStringList FirstWords{"la banana", "La Sal", "el niño", "EL ÁRBOL", "el pingüino",
                             "la bicicleta de montaña de carreras", "el sol", "el pan", "el ping-pong"};
const QStringList SecondWords{"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};

QColor colour(int i)
{
    return QColor(QColor::fromHsv(i * 36, 200, 220).rgb());
}

class HangmanFolder {
public:
    HangmanFolder()
    {
        QFile list(QDir(dir_.path()).filePath("Words_s.txt"));
        if (!list.open(QIODevice::WriteOnly))
            qFatal("cannot write the word list");
        list.write((TopicTitleOf(FirstTopic) + ",uno," + FirstWords.join(',') + "\r\n").toUtf8());
        list.write((TopicTitleOf(SecondTopic) + ",dos," + SecondWords.join(',') + "\r\n").toUtf8());
        // Sounds are only listed by the tests' player; they need only exist.
        QDir(dir_.path()).mkpath("Sounds/Alphabet");
        for (int c = 'A'; c <= 'Z'; ++c)
            touch(QString("Sounds/Alphabet/Alphabet%1.wav").arg(c));
        for (const char* effect : {"dingdong", "error", "laugh", "success", "Blank", "music_s"})
            touch(QString("Sounds/%1.wav").arg(effect));
        for (const QString stem : {"uno", "dos"}) {
            QDir(dir_.path()).mkpath("Pictures/" + stem);
            QDir(dir_.path()).mkpath("Sounds/" + stem);
            for (int i = 0; i < 9; ++i) {
                touch(QString("Sounds/%1/%1%2.wav").arg(stem).arg(i));
                QImage picture(250, 180, QImage::Format_RGB32);
                picture.fill(colour(i));
                picture.save(QString("%1/Pictures/%2/%2%3.jpg").arg(dir_.path(), stem).arg(i), "PNG");
            }
        }
    }
    QString path() const { return dir_.path(); }

private:
    void touch(const QString& name)
    {
        QFile file(QDir(dir_.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
    }

    QTemporaryDir dir_;
};

// The random number that draws choice i of n.
double drawing(int i, int n)
{
    return (i + 0.5) / n;
}

}  // namespace

class TestHangman : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        t_ = std::make_unique<TestApp>(folder_.path());
        t_->app.Main();
        t_->clock.advance(5000);
        QTest::mouseClick(t_->app.menu().SelectGame.at(Game::Hangman), Qt::LeftButton);
        t_->clock.advance(20);
        t_->player.played.clear();
    }
    void figurePoses();
    void opensIdleWithTheGallowsOnly();
    void aLetterTwiceInTheWordIsOneClickAndOneSound();
    void smallLettersRevealBothCases();
    void capitalsPlayTheWordInCapitals();
    void eighthWrongLetterLosesAndSwings();
    void completingTheWordWins();
    void usedLettersAreIgnored();
    void lettersTypedFastWaitTheirTurn();
    void hyphenOfTheWordIsNoHiddenLetter();
    void doubleClickOnTheResultStartsNoGame();
    void nothingHappensAfterParar_data();
    void nothingHappensAfterParar();
    void longWordLineShrinksToFit();
    void twoGamesNeverShareATopicAndSkipAMissingOne();
    void menuForgetsTheTopic();

private:
    Hangman& game() { return t_->app.game<Hangman>(); }
    // "Comenzar" with word i of the first topic drawn.
    void start(int word, int topic = FirstTopic)
    {
        t_->random.script = {drawing(topic, 78), drawing(word, 9)};
        QTest::mouseClick(game().frame.Command1, Qt::LeftButton);
    }
    // A letter clicked and checked.
    void click(char letter)
    {
        QTest::mouseClick(game().Letter(letter), Qt::LeftButton);
        t_->clock.advance(900);
    }
    void answerResult()
    {
        t_->modal.respond([](QDialog& card) { clickButton(card, "OK"); });
    }
    QString wordLine() const { return t_->app.game<Hangman>().ShownText; }
    QStringList sounds() const { return t_->player.fileNames(); }

    HangmanFolder folder_;
    std::unique_ptr<TestApp> t_;
};

// Every pose keeps the head under the rope, puts the hips where it should,
// and stays inside its own box.
void TestHangman::figurePoses()
{
    Gallows frame(nullptr);
    const QPoint inside(frame.frameWidth(), frame.frameWidth());
    const double expectedShift[] = {0, -4, -8, 4, 8};
    for (int i = 0; i < 5; ++i) {
        const ManBox* box = frame.Man[i];
        QCOMPARE(box->hipShift(), expectedShift[i]);
        const FigureDrawing figure = figureDrawing(box->hipShift());
        QCOMPARE(figure.headCentre, QPointF(136, 54));
        const QLineF body = figure.parts[0].line;
        QCOMPARE(body.p1(), QPointF(136, 66));
        QCOMPARE(body.p2().x(), 136 + expectedShift[i]);
        const QRectF place(box->geometry().translated(-inside));
        for (const FigureLine& part : figure.parts) {
            QVERIFY2(place.contains(part.line.p1()) && place.contains(part.line.p2()),
                     qPrintable(QString("Man(%1)").arg(i)));
        }
    }
}

void TestHangman::opensIdleWithTheGallowsOnly()
{
    Hangman& h = game();
    QVERIFY(h.isVisible());
    QVERIFY(h.frame.Command1->isVisible() && h.frame.Command5->isVisible() && h.frame.Command7->isVisible() && h.frame.Command8->isVisible());
    QVERIFY(h.frame.Command2->isHidden());
    for (ManBox* box : h.HangmanFrame->Man)
        QVERIFY(box->isHidden());
    QCOMPARE(h.Letter('A')->text(), "a");
    // A letter before a game is only spoken.
    QTest::mouseClick(h.Letter('Q'), Qt::LeftButton);
    t_->clock.advance(5000);
    QCOMPARE(sounds(), QStringList{"Alphabet81.wav"});
    QVERIFY(h.Letter('Q')->isEnabled());
}

void TestHangman::aLetterTwiceInTheWordIsOneClickAndOneSound()
{
    start(0);  // la banana
    QCOMPARE(wordLine(), "- -   - - - - - - ");
    QTest::mouseClick(game().Letter('N'), Qt::LeftButton);
    t_->clock.advance(200);
    QCOMPARE(sounds(), QStringList{"Alphabet78.wav"});
    t_->clock.advance(699);
    QCOMPARE(wordLine(), "- -   - - - - - - ");
    t_->clock.advance(1);
    QCOMPARE(wordLine(), "- -   - - n - n - ");
    QCOMPARE(sounds(), (QStringList{"Alphabet78.wav", "dingdong.wav"}));
    QVERIFY(!game().Letter('N')->isEnabled());
    QVERIFY(t_->state().InputReady);
}

void TestHangman::smallLettersRevealBothCases()
{
    start(1);  // La Sal
    click('L');
    QCOMPARE(wordLine(), "L -   - - l ");
    click('A');
    QCOMPARE(wordLine(), "L a   - a l ");
}

void TestHangman::capitalsPlayTheWordInCapitals()
{
    t_->state().CapitalLetters = true;
    t_->modal.respond([](QDialog& options) { clickButton(options, "OK"); });
    QTest::mouseClick(game().frame.Command5, Qt::LeftButton);
    QCOMPARE(game().Letter('A')->text(), "A");
    start(2);  // el niño
    QCOMPARE(wordLine(), "- -   - - Ñ - ");
    click('N');
    QCOMPARE(wordLine(), "- -   N - Ñ - ");
    QCOMPARE(game().Word.WrongGuesses, 0);
}

void TestHangman::eighthWrongLetterLosesAndSwings()
{
    Hangman& h = game();
    start(6);  // el sol
    QVERIFY(h.HangmanFrame->Man[0]->isVisible());
    for (char letter : QByteArray("ABCDFGH"))
        click(letter);
    QCOMPARE(h.Word.WrongGuesses, 7);
    QCOMPARE(h.HangmanFrame->Man[0]->wrongGuesses(), 7);
    QVERIFY(t_->state().InputReady);
    QVERIFY(!h.TimerSwing.isActive());

    answerResult();
    click('I');
    QCOMPARE(h.HangmanFrame->Man[0]->wrongGuesses(), 8);
    QVERIFY(!t_->state().InputReady);
    QCOMPARE(sounds().last(), "error.wav");
    // The swing: out to the left, back, out to the right, back.
    QStringList poses;
    for (int step = 0; step < 8; ++step) {
        t_->clock.advance(200);
        for (int m = 0; m < 5; ++m)
            if (h.HangmanFrame->Man[m]->isVisible())
                poses << QString::number(m);
    }
    QCOMPARE(poses.join(""), "12103430");
    // 1.2 s after the eighth letter: the word, its picture and its recording.
    QCOMPARE(wordLine(), "e l   s o l ");
    QCOMPARE(h.PictureBox->pixmap().toImage().pixelColor(10, 10), colour(6));
    QVERIFY(h.Label2->isHidden() && h.Label3->isHidden());
    QCOMPARE(sounds().last(), "uno6.wav");
    // 1.8 s after the answer, 3 s after the eighth letter: the result.
    t_->clock.advance(1399);
    QVERIFY(t_->modal.shown.isEmpty());
    t_->clock.advance(1);
    QCOMPARE(t_->modal.shown, QStringList{"WinGame"});
    const WinGame& card = t_->app.winGame();
    QCOMPARE(card.Label1->text(), "");
    QCOMPARE(card.Label2->text(), "¡ Tú pierdes !");
    QCOMPARE(card.Label2->toolTip(), " You lose ! ");
    QVERIFY(sounds().contains("laugh.wav"));
    // After the card: back to the gallows alone.
    QVERIFY(h.frame.Command1->isVisible() && h.frame.Command2->isHidden());
    QVERIFY(!h.TimerSwing.isActive());
    for (ManBox* box : h.HangmanFrame->Man)
        QVERIFY(box->isHidden());
    QVERIFY(h.Letter('A')->isEnabled());
    QCOMPARE(wordLine(), "");
}

void TestHangman::completingTheWordWins()
{
    Hangman& h = game();
    start(7);  // el pan
    QVERIFY(h.Label2->isVisible());
    QCOMPARE(h.Label3->text(), "Adjetivos");
    for (char letter : QByteArray("XYZ"))
        click(letter);
    for (char letter : QByteArray("ELPA"))
        click(letter);
    QVERIFY(!h.TimerEndGame.isActive());
    answerResult();
    click('N');
    QCOMPARE(wordLine(), "e l   p a n ");
    QVERIFY(h.TimerEndGame.isActive());
    t_->clock.advance(1200);
    QCOMPARE(sounds().last(), "uno7.wav");
    t_->clock.advance(1800);
    QCOMPARE(t_->app.winGame().Label2->text(), "¡ Tú ganas !");
    QVERIFY(sounds().contains("success.wav"));
    QVERIFY(!sounds().contains("laugh.wav"));
    QCOMPARE(h.HangmanFrame->Man[0]->wrongGuesses(), 0);
}

void TestHangman::usedLettersAreIgnored()
{
    Hangman& h = game();
    start(6);  // el sol
    click('Z');
    QVERIFY(!h.Letter('Z')->isEnabled());
    t_->player.played.clear();
    QTest::keyClick(h.focusWidget(), 'z');
    QTest::keyClick(h.focusWidget(), Qt::Key_Z, Qt::ShiftModifier);
    t_->clock.advance(2000);
    QVERIFY(sounds().isEmpty());
    QCOMPARE(h.Word.WrongGuesses, 1);
    // A key of a letter still free is a click on it, in either case.
    QTest::keyClick(h.focusWidget(), 's');
    t_->clock.advance(900);
    QCOMPARE(sounds(), (QStringList{"Alphabet83.wav", "dingdong.wav"}));
    QCOMPARE(wordLine(), "- -   s - - ");
}

// A child who types faster than a letter is checked loses none: each letter
// typed meanwhile waits, its button held down, and is then spoken and
// checked in turn, at the usual 0.2 s and 0.9 s. A letter already waiting
// counts once; once the game is decided the rest are let go.
void TestHangman::lettersTypedFastWaitTheirTurn()
{
    Hangman& h = game();
    start(6);  // el sol
    QTest::keyClick(h.focusWidget(), 'o');
    t_->clock.advance(300);
    QTest::keyClick(h.focusWidget(), 'x');
    QTest::keyClick(h.focusWidget(), 'o');
    QTest::keyClick(h.focusWidget(), 's');
    QTest::keyClick(h.focusWidget(), 'x');
    QVERIFY(h.Letter('X')->isDown() && h.Letter('S')->isDown());
    t_->clock.advance(599);
    QCOMPARE(sounds(), QStringList{"Alphabet79.wav"});
    t_->clock.advance(1 + 200);
    QCOMPARE(sounds(), (QStringList{"Alphabet79.wav", "dingdong.wav", "Alphabet88.wav"}));
    QVERIFY(!h.Letter('O')->isEnabled() && !h.Letter('X')->isDown());
    t_->clock.advance(700 + 900);
    QCOMPARE(sounds(), (QStringList{"Alphabet79.wav", "dingdong.wav", "Alphabet88.wav", "error.wav",
                                    "Alphabet83.wav", "dingdong.wav"}));
    QCOMPARE(wordLine(), "- -   s o - ");
    QCOMPARE(h.Word.WrongGuesses, 1);
    for (char used : {'O', 'X', 'S'})
        QVERIFY(!h.Letter(used)->isEnabled() && !h.Letter(used)->isDown());

    // The last letters of the word, and one more waiting when it is done.
    QTest::keyClick(h.focusWidget(), 'e');
    QTest::keyClick(h.focusWidget(), 'l');
    QTest::keyClick(h.focusWidget(), 'z');
    t_->clock.advance(1800);
    QCOMPARE(wordLine(), "e l   s o l ");
    QVERIFY(h.Letter('Z')->isEnabled() && !h.Letter('Z')->isDown());
    QCOMPARE(h.Word.WrongGuesses, 1);
}

// "el ping-pong": the word's own hyphen is drawn apart from the hyphens of
// the hidden letters, in the figure's blue.
void TestHangman::hyphenOfTheWordIsNoHiddenLetter()
{
    Hangman& h = game();
    start(8);  // el ping-pong
    click('P');
    QCOMPARE(wordLine(), "- -   p - - - - p - - - ");
    const QString line = h.Label1->text();
    QCOMPARE(line.count("color:#0000FF"), 1);
    QTextDocument shown;
    shown.setHtml(line);
    QCOMPARE(shown.toPlainText().replace(QChar::Nbsp, u' '), wordLine());
}

// The result card's "OK" lies over "Comenzar": the second click of a
// double-click on "OK" must not start a new game.
void TestHangman::doubleClickOnTheResultStartsNoGame()
{
    Hangman& h = game();
    start(6);  // el sol
    for (char letter : {'E', 'L', 'S', 'O'})
        click(letter);
    WinGame& card = t_->app.winGame();
    t_->modal.respond([&card](QDialog&) { QTest::mouseClick(card.Command1, Qt::LeftButton); });
    t_->clock.advance(3000);
    QVERIFY(h.frame.Command1->isVisible());
    QTest::mouseDClick(h.frame.Command1, Qt::LeftButton);
    QTest::mouseRelease(h.frame.Command1, Qt::LeftButton);
    QVERIFY(h.frame.Command1->isVisible());
    QCOMPARE(h.Label1->text(), "");
}

void TestHangman::nothingHappensAfterParar_data()
{
    // The letters clicked before "Parar", and how long after the last one.
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<int>("waitMs");
    QTest::newRow("letter being said") << QByteArray("S") << 0;
    QTest::newRow("letter being checked") << QByteArray("S") << 300;
    QTest::newRow("last letter, before the answer") << QByteArray("SOEL") << 900;
    QTest::newRow("lost, swinging") << QByteArray("ABCDFGHI") << 900;
    QTest::newRow("answer shown, before the result") << QByteArray("ABCDFGHI") << 2200;
}

// Whatever the game is waiting for, "Parar" ends it: no letter is said or
// checked, the figure stops, no answer and no result come.
void TestHangman::nothingHappensAfterParar()
{
    QFETCH(QByteArray, letters);
    QFETCH(int, waitMs);
    Hangman& h = game();
    start(6);  // el sol
    for (int i = 0; i < letters.size() - 1; ++i)
        click(letters[i]);
    QTest::mouseClick(h.Letter(letters.back()), Qt::LeftButton);
    t_->clock.advance(waitMs);
    QTest::mouseClick(h.frame.Command2, Qt::LeftButton);
    const QStringList heard = sounds();
    t_->clock.advance(10000);
    QCOMPARE(sounds(), heard);
    QVERIFY(t_->modal.shown.isEmpty());
    QCOMPARE(wordLine(), "");
    QVERIFY(h.PictureBox->pixmap().isNull());
    for (ManBox* box : h.HangmanFrame->Man)
        QVERIFY(box->isHidden());
}

void TestHangman::longWordLineShrinksToFit()
{
    start(5);  // la bicicleta de montaña de carreras
    QFont font = fontOf("Courier New", 20, true);
    QVERIFY(QFontMetrics(font).horizontalAdvance(wordLine()) >= 561);
    // The largest size that is narrower than the line.
    font.setPixelSize(game().Label1->font().pixelSize());
    QVERIFY(QFontMetrics(font).horizontalAdvance(wordLine()) < 561);
    font.setPixelSize(font.pixelSize() + 1);
    QVERIFY(QFontMetrics(font).horizontalAdvance(wordLine()) >= 561);
}

void TestHangman::twoGamesNeverShareATopicAndSkipAMissingOne()
{
    Hangman& h = game();
    start(6);
    QCOMPARE(h.frame.LastTopic, FirstTopic);
    QTest::mouseClick(h.frame.Command2, Qt::LeftButton);
    // The topic just played is drawn again, and so is one that the word list
    // lacks, without a word to the player.
    t_->random.script = {drawing(FirstTopic, 78), drawing(5, 78), drawing(SecondTopic, 78), drawing(2, 9)};
    QTest::mouseClick(h.frame.Command1, Qt::LeftButton);
    QVERIFY(t_->modal.shown.isEmpty());
    QCOMPARE(h.frame.LastTopic, SecondTopic);
    QCOMPARE(h.Label3->text(), "Números");
    QCOMPARE(h.Word.SecretWord, "tres");
}

void TestHangman::menuForgetsTheTopic()
{
    start(6);
    QTest::mouseClick(game().frame.Command2, Qt::LeftButton);
    QTest::mouseClick(game().frame.Command8, Qt::LeftButton);
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(!game().isVisible());
    QVERIFY(!t_->state().CurrentGame);
    QVERIFY(t_->state().Words[0].isEmpty());
    QCOMPARE(t_->state().TopicIndex, -1);
}

QTEST_MAIN(TestHangman)
#include "test_hangman.moc"
