// SPDX-License-Identifier: GPL-3.0-or-later
// "Rompecabezas" played from the menu on the virtual clock with the
// program's own topics: whole games of ten pictures, the opening of a
// puzzle, a wrong answer, capital letters and the way back to the menu.
#include "PersonMoves.h"
#include "app/Look.h"
#include "dialogs/ResultCard.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/jigsaw/JigsawPicture.h"
#include "menu/Menu.h"
#include "support/TestApp.h"
#include "widgets/OnScreenKeyboard.h"

#include "core/Topics.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int BlindMs = 101 * 20;  // the blind slides 2 px every 20 ms until it is more than 200 px down

int openPieces(const JigsawPicture& picture)
{
    int open = 0;
    for (int i = 0; i < PieceCount; ++i)
        open += picture.isCovered(i) ? 0 : 1;
    return open;
}

// A program folder with one topic, number 5, whose first words are the ones
// a test needs; every word has a picture.
constexpr int ChosenTopic = 5;
class OneTopicFolder {
public:
    explicit OneTopicFolder(const QStringList& firstWords)
    {
        QStringList words = firstWords;
        while (words.size() < 9)
            words << QString("la palabra %1").arg(words.size());
        const QDir root(dir_.path());
        root.mkpath("Pictures/cinco");
        QFile list(root.filePath("Words_s.txt"));
        if (!list.open(QIODevice::WriteOnly))
            qFatal("cannot write the word list");
        list.write((TopicTitleOf(ChosenTopic) + ",cinco," + words.join(',') + "\r\n").toUtf8());
        QImage picture(250, 180, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (int i = 0; i < 9; ++i)
            picture.save(root.filePath(QString("Pictures/cinco/cinco%1.jpg").arg(i)), "PNG");
    }
    QString path() const { return dir_.path() + "/"; }

private:
    QTemporaryDir dir_;
};

}  // namespace

class TestJigsaw : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        t_ = std::make_unique<TestApp>();
        cards_.clear();
    }
    void wholeGame_data();
    void wholeGame();
    void puzzleOpensUnderTheBlind();
    void wrongAnswerKeepsTheRightLettersAndOpensAPiece();
    void stopAfterAWrongAnswerOpensNoMorePieces();
    void capitalLettersGiveNoArticle();
    void capitalsTakeAccentsAndStepOverBlanks();
    void longAnswerShowsWhole();
    void menuForgetsTheTopic();
    void nothingToLoadGoesBackToTheMenu();

private:
    Jigsaw& open()
    {
        t_->app.Main();
        t_->clock.advance(5000);
        QTest::mouseClick(t_->app.menu().SelectGame.at(Game::Jigsaw), Qt::LeftButton);
        t_->clock.advance(520);
        return t_->app.game<Jigsaw>();
    }
    void start(Jigsaw& j) { QTest::mouseClick(j.frame.Command1, Qt::LeftButton); }
    void enter(Jigsaw& j) { QTest::keyClick(j.TextBox, Qt::Key_Return); }
    // The person at the message after a picture: notes its lines, presses "OK".
    void pressOnCard()
    {
        t_->modal.respond([this](QDialog& dialog) {
            const auto& card = static_cast<ResultCard&>(dialog);
            cards_ << card.Label1->text() + " / " + card.Label2->text();
            QTest::mouseClick(card.Command1, Qt::LeftButton);
        });
    }

    std::unique_ptr<TestApp> t_;
    QStringList cards_;
};

void TestJigsaw::wholeGame_data()
{
    QTest::addColumn<int>("wrongAnswers");  // before the right one; 10 means never found
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("firstCard");
    QTest::addColumn<QString>("lastCard");
    QTest::addColumn<QString>("lastEffect");
    QTest::newRow("first attempt") << 0 << 100 << "¡ Bravo ! / ¡ Lo conseguiste a la primera !"
                                   << "¡ Bravo ! / Has ganado 100 puntos." << "success.wav";
    QTest::newRow("fourth attempt") << 3 << 70 << "¡ Bien ! / Lo conseguiste en 4 intentos."
                                    << "¡ Bien ! / Has ganado 70 puntos." << "success.wav";
    QTest::newRow("never") << 10 << 0 << "¡ Qué pena ! / ¡ Inténtolo otra vez !"
                           << "¡ Qué pena ! / Has ganado 0 puntos." << "uhu.wav";
}

void TestJigsaw::wholeGame()
{
    QFETCH(int, wrongAnswers);
    QFETCH(int, total);
    QFETCH(QString, firstCard);
    QFETCH(QString, lastCard);
    QFETCH(QString, lastEffect);
    Jigsaw& j = open();
    // The first draw is the topic of the window's last puzzle (none yet: 0),
    // so it is drawn again.
    t_->random.script = {drawing(0, 78), drawing(38, 78)};
    start(j);
    QCOMPARE(j.frame.LastTopic, 38);
    QCOMPARE(j.Label3->text(), QString("Tema: Medios de transporte"));
    QStringList topics;
    for (int puzzle = 1; puzzle <= 10; ++puzzle) {
        QCOMPARE(j.PuzzleNumber, puzzle);
        QVERIFY2(!topics.contains(t_->state().TopicStem) || topics.last() != t_->state().TopicStem, "same topic twice");
        topics << t_->state().TopicStem;
        t_->clock.advance(BlindMs);
        QVERIFY(t_->state().InputReady);
        for (int wrong = 0; wrong < wrongAnswers; ++wrong) {
            enter(j);
            t_->clock.advance(800);
            if (wrong < AttemptCount - 1)
                QCOMPARE(openPieces(*j.PictureBox), 3 + wrong);
        }
        if (wrongAnswers < AttemptCount) {
            finishAnswer(j);
        }
        QCOMPARE(j.TextBox->text(), j.AnswerText);
        QVERIFY(j.PictureBox->linesShown());
        QCOMPARE(openPieces(*j.PictureBox), PieceCount);
        const QString recording = QString("%1%2.wav").arg(t_->state().TopicStem).arg(j.WordNumber);
        QCOMPARE(t_->player.fileNames().last(), recording);
        pressOnCard();
        t_->clock.advance(1700);
    }
    QCOMPARE(cards_.size(), 10);
    QCOMPARE(cards_.first(), firstCard);
    QCOMPARE(cards_.last(), lastCard);
    QCOMPARE(t_->player.fileNames().last(), lastEffect);
    QCOMPARE(t_->player.fileNames().count("error.wav"), 10 * std::min(wrongAnswers, 9));
    QCOMPARE(j.TotalScore, total);
    // The game is over: the window is stopped again.
    QVERIFY(j.frame.Command1->isVisible());
    QVERIFY(!j.frame.Command2->isVisible());
    QVERIFY(!j.MyScore->isVisible());
    QVERIFY(!t_->state().InputReady);
    QVERIFY(t_->modal.unexpected.isEmpty());
}

void TestJigsaw::puzzleOpensUnderTheBlind()
{
    Jigsaw& j = open();
    QVERIFY(j.frame.Command1->isVisible());
    QVERIFY(!j.frame.Command2->isVisible());
    // Topic 13 "Profesiones (4)", word 2 "el bombero"; pieces 5 and 6 and
    // the first piece again are drawn again.
    t_->random.script = {drawing(13, 78), drawing(2, 9), drawing(5, 12), drawing(3, 12), drawing(6, 12),
                         drawing(3, 12), drawing(10, 12)};
    start(j);
    QCOMPARE(j.Label3->text(), QString("Tema: Profesiones"));
    QCOMPARE(j.Picture1->geometry(), QRect(312, 56, 305, 41));
    QCOMPARE(j.AnswerText, t_->state().Words[2]);
    QVERIFY(j.AnswerText.startsWith("el "));
    QCOMPARE(j.TextBox->text(), "el " + QString(j.AnswerText.size() - 3, u'?'));
    QCOMPARE(j.TextBox->cursorPosition(), 3);
    QCOMPARE(j.TextBox->font(), fontOf("Courier New", 26, true));
    QCOMPARE(j.Covered, (std::array<bool, 12>{1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1}));
    QVERIFY(!j.PictureBox->isCovered(3) && !j.PictureBox->isCovered(10));
    QCOMPARE(openPieces(*j.PictureBox), 2);
    // Under the blind nothing can be typed or sent.
    QCOMPARE(j.PictureBox->Picture2->y(), 0);
    QVERIFY(!j.TextBox->isEnabled());
    QVERIFY(!j.Command3->isVisible());
    QVERIFY(!j.AccentChars->isVisible());
    t_->clock.advance(1000);
    QCOMPARE(j.PictureBox->Picture2->y(), 100);
    t_->clock.advance(BlindMs - 1000);
    QVERIFY(j.PictureBox->blindLowered());
    QVERIFY(t_->state().InputReady);
    QVERIFY(j.TextBox->isEnabled());
    QVERIFY(j.Command3->isVisible());
    QVERIFY(j.AccentChars->isVisible());
    QVERIFY(!j.Picture3->isVisible());  // the letter keyboard only when chosen
    QVERIFY(j.MyScore->isVisible());
    QCOMPARE(j.MyScore->text(), QString("0"));
    // Tab leaves the answer box for "OK" and "Parar", and "Parar" stops at once.
    QApplication::setActiveWindow(&j);
    QVERIFY(j.TextBox->hasFocus());
    QStringList tabbed;
    while (tabbed.size() < 4 && !j.frame.Command2->hasFocus()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        tabbed << (button ? button->text() : QApplication::focusWidget()->metaObject()->className());
    }
    QCOMPARE(tabbed, (QStringList{"OK", "Parar"}));
    QTest::keyClick(j.frame.Command2, Qt::Key_Space);
    QVERIFY(!t_->state().InputReady);
    QVERIFY(j.frame.Command1->isVisible());
    QCOMPARE(openPieces(*j.PictureBox), 0);
    QVERIFY(j.TextBox->text().isEmpty());
}

void TestJigsaw::wrongAnswerKeepsTheRightLettersAndOpensAPiece()
{
    Jigsaw& j = open();
    t_->state().ShowKeyboard = true;
    t_->random.script = {drawing(13, 78), drawing(2, 9), drawing(0, 12), drawing(1, 12)};
    start(j);
    t_->clock.advance(BlindMs);
    QVERIFY(j.Picture3->isVisible());
    const QString answer = j.AnswerText;  // "el bombero"
    // The first letter from the on-screen keyboard, the second wrong, the
    // rest right from the keyboard.
    QTest::mouseClick(j.Picture3->key(answer[3].toUpper().unicode()), Qt::LeftButton);
    typeAnswer(j, "q" + answer.mid(5));
    QCOMPARE(j.TextBox->text(), answer.left(4) + "q" + answer.mid(5));
    t_->random.script = {drawing(0, 12), drawing(7, 12)};  // piece 0 is open already
    QTest::mouseClick(j.Command3, Qt::LeftButton);
    QCOMPARE(j.TextBox->text(), answer.left(4) + "?" + answer.mid(5));
    QCOMPARE(t_->player.fileNames().last(), QString("error.wav"));
    QVERIFY(!t_->state().InputReady);
    QVERIFY(!j.Command3->isVisible());
    QCOMPARE(j.AttemptNumber, 2);
    t_->clock.advance(799);
    QVERIFY(j.PictureBox->isCovered(7));
    t_->clock.advance(1);
    QVERIFY(!j.PictureBox->isCovered(7));
    QVERIFY(j.PictureBox->outlineShown(7));
    QCOMPARE(openPieces(*j.PictureBox), 3);
    QVERIFY(t_->state().InputReady);
    QCOMPARE(j.TextBox->cursorPosition(), 4);
    // Typing past the end changes nothing; the text never grows.
    QTest::keyClick(j.TextBox, Qt::Key_End);
    typeAnswer(j, "xyz");
    QCOMPARE(j.TextBox->text().size(), answer.size());
    // A paste is typed a character at a time, by the same rules.
    QTest::keyClick(j.TextBox, Qt::Key_Home);
    paste(j.TextBox, answer.toUpper() + "xyz");
    QCOMPARE(j.TextBox->text(), answer);
    QCOMPARE(j.TextBox->cursorPosition(), answer.size());
}

void TestJigsaw::stopAfterAWrongAnswerOpensNoMorePieces()
{
    Jigsaw& j = open();
    start(j);
    t_->clock.advance(BlindMs);
    enter(j);  // wrong: the next piece would open 0.8 s later
    QTest::mouseClick(j.frame.Command2, Qt::LeftButton);
    t_->clock.advance(5000);
    QCOMPARE(openPieces(*j.PictureBox), 0);
    QVERIFY(!t_->state().InputReady);
    QVERIFY(!j.TextBox->isEnabled());
}

void TestJigsaw::capitalLettersGiveNoArticle()
{
    Jigsaw& j = open();
    t_->state().CapitalLetters = true;
    QTest::mouseClick(j.frame.Command2, Qt::LeftButton);  // the captions follow at the next reset
    t_->random.script = {drawing(13, 78), drawing(2, 9)};
    j.frame.Command2->click();
    j.frame.Command1->click();
    QCOMPARE(j.AnswerText, t_->state().WordsUpper[2]);
    QVERIFY(j.AnswerText.startsWith("EL "));
    QCOMPARE(j.TextBox->text(), "?? " + QString(j.AnswerText.size() - 3, u'?'));
    QCOMPARE(j.TextBox->cursorPosition(), 0);
    QCOMPARE(j.Picture3->key('A')->text(), QString("A"));
    QCOMPARE(j.AccentChars->key(241)->text(), QString("Ñ"));
}

// In capitals a child types "eldíadereyes" as it comes: the accented letter
// takes its capital, and the letters after a blank go past it, so the
// answer is right at the first attempt.
void TestJigsaw::capitalsTakeAccentsAndStepOverBlanks()
{
    const OneTopicFolder folder({u"el día de reyes"_s});
    t_ = std::make_unique<TestApp>(folder.path());
    t_->state().CapitalLetters = true;
    Jigsaw& j = open();
    t_->random.script = {drawing(ChosenTopic, 78), drawing(0, 9)};
    start(j);
    t_->clock.advance(BlindMs);
    QCOMPARE(j.AnswerText, u"EL DÍA DE REYES"_s);
    typeAnswer(j, u"eldía"_s);
    QTest::mouseClick(j.Picture3->key('D'), Qt::LeftButton);  // an on-screen letter over a blank too
    typeAnswer(j, u"ereyes"_s);
    QCOMPARE(j.TextBox->text(), u"EL DÍA DE REYES"_s);
    QCOMPARE(j.PictureBox->accessibleName(), QString());  // its word is the answer
    enter(j);
    QVERIFY(j.PuzzleSolved);
    QCOMPARE(j.PictureBox->accessibleName(), u"el día de reyes"_s);
    QCOMPARE(j.AttemptNumber, 1);
    QTest::mouseClick(j.frame.Command2, Qt::LeftButton);  // the folder has no second topic to go on with
}

// An answer of 36 characters is written smaller, so that it shows whole in
// the box; a short one keeps the size of its length.
void TestJigsaw::longAnswerShowsWhole()
{
    const QString longWord = "la bicicleta de montaña con cestillo";
    const OneTopicFolder folder({longWord});
    t_ = std::make_unique<TestApp>(folder.path());
    Jigsaw& j = open();
    t_->random.script = {drawing(ChosenTopic, 78), drawing(0, 9)};
    start(j);
    QCOMPARE(j.AnswerText.size(), 36);
    QVERIFY(QFontMetrics(j.TextBox->font()).horizontalAdvance(longWord) < j.TextBox->width() - 4);
}

void TestJigsaw::menuForgetsTheTopic()
{
    Jigsaw& j = open();
    QVERIFY(j.isVisible());
    QCOMPARE(t_->state().CurrentGame, std::optional(Game::Jigsaw));
    t_->state().TopicIndex = 4;
    QTest::mouseClick(j.frame.Command8, Qt::LeftButton);
    QVERIFY(!j.isVisible());
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(!t_->state().CurrentGame);
    QVERIFY(t_->state().Words[0].isEmpty());
    QCOMPARE(t_->state().TopicIndex, -1);
}

// A program folder without its word list: no puzzle can be drawn, so the
// player hears why and is back at the menu, not in a game that hangs.
void TestJigsaw::nothingToLoadGoesBackToTheMenu()
{
    QTemporaryDir empty;
    t_ = std::make_unique<TestApp>(empty.path() + "/");
    Jigsaw& j = open();
    QString message;
    t_->modal.respond([&message](QDialog& dialog) { message = messageText(dialog); });
    QTest::mouseClick(j.frame.Command1, Qt::LeftButton);
    QVERIFY(message.contains("Words_s.txt"));
    QVERIFY(!j.isVisible());
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(!j.TimerShowPicture.isActive());
    QVERIFY(!t_->state().InputReady);
}

QTEST_MAIN(TestJigsaw)
#include "test_jigsaw.moc"
