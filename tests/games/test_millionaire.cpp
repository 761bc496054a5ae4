// SPDX-License-Identifier: GPL-3.0-or-later
// "Millonario" played from the menu on the virtual clock, with the program's
// own topics: a question as it appears, a whole quiz won, a quiz lost at the
// first question, and the answers the game refuses.
#include "core/Topics.h"
#include "dialogs/WinGame.h"
#include "games/frame/ClickLabel.h"
#include "games/millionaire/Millionaire.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor LightOrange(0xFF, 0xC0, 0x80);
const QColor Green(0x00, 0xFF, 0x00);
constexpr int DisplayMs = 1700;

QColor background(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

}  // namespace

class TestMillionaire : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(); }
    void cleanup() { t_.reset(); }
    void aQuestionAppearsWordByWord();
    void fifteenRightAnswersWinTheTopPrize();
    void aWrongFirstAnswerWinsNothing_data();
    void aWrongFirstAnswerWinsNothing();
    void answersBeforeTheFourthWordAreIgnored();

private:
    // Starts the app and lets 5000 ms pass on the virtual clock before the menu's Millionaire
    // entry is clicked. It then waits 20 ms more so the game window exists before it is returned.
    // The reference belongs to t_->app, so it dies with the TestApp in cleanup.
    Millionaire& open()
    {
        t_->app.Main();
        t_->clock.advance(5000);
        QTest::mouseClick(t_->app.menu().SelectGame.at(Game::Millionaire), Qt::LeftButton);
        t_->clock.advance(20);
        return t_->app.game<Millionaire>();
    }
    // Four display intervals: after this the fourth answer box is filled and input is ready, as
    // traced in aQuestionAppearsWordByWord.
    void showAnswers() { t_->clock.advance(4 * DisplayMs); }
    // A click on box k, then the time it takes to check it.
    void choose(Millionaire& m, int k)
    {
        QTest::mouseClick(m.AnswerBox[k], Qt::LeftButton);
        // The two waits after a click: 1200 ms until the box is checked and coloured, then 1500 ms
        // until the ladder level and the closing sound follow.
        t_->clock.advance(1200 + 1500);
    }
    // A key pressed where the keyboard's focus is.
    void press(Millionaire& m, Qt::Key key)
    {
        // When no child holds the focus, the key goes to the game window itself, so the press is
        // never lost.
        QTest::keyClick(m.focusWidget() ? m.focusWidget() : &m, key);
    }
    // The levels of the ladder shown as reached.
    QList<int> levelsReached(const Millionaire& m)
    {
        // Every ladder level is scanned, and those painted LightOrange are kept. The tests expect
        // at most one lit level, or none between games.
        QList<int> reached;
        for (int level = 0; level < LadderLevels; ++level)
            if (background(m.Money[level]) == LightOrange)
                reached << level;
        return reached;
    }
    bool idle(const Millionaire& m)
    {
        // The state between games: Command1 and Command8 shown, Command2 and Command9 hidden, and
        // the focus on Command1.
        return m.frame.Command1->isVisible() && m.frame.Command8->isVisible() && !m.frame.Command2->isVisible()
            && !m.Command9->isVisible() && m.focusWidget() == m.frame.Command1;
    }
    // The result message as "praise / result", read when it is shown.
    void readResult(QString& text)
    {
        // The responder is set before the clock is advanced and runs when the result card is
        // shown. It joins the card's two labels with " / " and presses OK so the modal call
        // returns. text is captured by reference, so it must outlive the clock advance that shows
        // the card.
        t_->modal.respond([this, &text](QDialog&) {
            const WinGame& card = t_->app.winGame();
            text = card.Label1->text() + " / " + card.Label2->text();
            clickButton(t_->app.winGame(), "OK");
        });
    }
    std::unique_ptr<TestApp> t_;
};

void TestMillionaire::aQuestionAppearsWordByWord()
{
    Millionaire& m = open();
    SharedState& s = t_->state();
    QVERIFY(idle(m));
    QCOMPARE(m.windowTitle(), "Millonario");
    // Topic 12; words 4, 4 again, 2, 8, 0; boxes 2, 2 again, 0, 3, 1.
    t_->random.script = {drawing(12, 78), 0.5, 0.5, 0.3, 0.99, 0.0, 0.5, 0.6, 0.1, 0.9, 0.3};
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    QVERIFY(t_->random.script.empty());
    QCOMPARE(s.TopicTitle, TopicTitleOf(12));
    QVERIFY(m.frame.Command2->isVisible());
    QVERIFY(!m.frame.Command1->isVisible() && !m.frame.Command5->isVisible() && !m.frame.Command7->isVisible());
    // The picture is that of word 4. Word 4 is drawn first and ends up in box 1, the right box.
    const QImage picture = t_->app.pictures().picture(wordPicturePath(s, 4));
    QCOMPARE(m.PictureBox->pixmap().toImage(), picture);
    QCOMPARE(m.PictureBox->accessibleName(), QString());  // a screen reader gives the answer away only once it is given

    // Box k holds QuestionWords[BoxOrder[k]]. With words 4, 2, 8, 0 and order 2, 0, 3, 1, box 0
    // gets word 8, box 1 word 4, box 2 word 0 and box 3 word 2.
    const QList<int> boxWords{8, 4, 0, 2};
    for (int k = 0; k < AnswerBoxCount; ++k) {
        QVERIFY(m.AnswerBox[k]->text().isEmpty());
        // Each box stays blank for DisplayMs - 1 ms and fills on the next millisecond, playing its
        // word's sound. Input stays off until the fourth box, so box k fills at (k + 1) × 1700 ms.
        t_->clock.advance(DisplayMs - 1);
        QVERIFY(m.AnswerBox[k]->text().isEmpty());
        QVERIFY(!s.InputReady);
        t_->clock.advance(1);
        QCOMPARE(m.AnswerBox[k]->text(), s.Words[boxWords[k]]);
        QCOMPARE(t_->player.fileNames().last(), s.TopicStem + QString::number(boxWords[k]) + ".wav");
    }
    // Once the last box is shown, input opens and the display timer has stopped.
    QVERIFY(s.InputReady);
    QVERIFY(!m.TimerDisplay.isActive());

    // The right answer, in box 1: light orange at once, green with its word
    // spoken 1.2 s later, then the first level and "Siguiente".
    QTest::mouseClick(m.AnswerBox[1], Qt::LeftButton);
    QCOMPARE(background(m.AnswerBox[1]), LightOrange);
    t_->clock.advance(1200);
    QCOMPARE(background(m.AnswerBox[1]), Green);
    QCOMPARE(t_->player.fileNames().last(), s.TopicStem + "4.wav");
    QCOMPARE(m.PictureBox->accessibleName(), s.Words[4]);
    QCOMPARE(m.focusWidget(), m.PictureBox);
    t_->clock.advance(1500);
    QCOMPARE(t_->player.fileNames().last(), "dingdong.wav");
    QCOMPARE(levelsReached(m), QList<int>{0});
    QVERIFY(m.Command9->isVisible());
    QCOMPARE(m.focusWidget(), m.Command9);
}

void TestMillionaire::fifteenRightAnswersWinTheTopPrize()
{
    Millionaire& m = open();
    SharedState& s = t_->state();
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    QString lastTitle;
    for (int n = 1; n <= LadderLevels; ++n) {
        // Each new question comes from a different topic than the one before it.
        QVERIFY(s.TopicTitle != lastTitle);
        lastTitle = s.TopicTitle;
        showAnswers();
        choose(m, m.question.RightBox);
        QCOMPARE(m.RightAnswers, n);
        QCOMPARE(levelsReached(m), QList<int>{n - 1});
        // "dingdong.wav" sounds for every right answer except the last. The top answer plays
        // "success.wav" instead, so the count stops at LadderLevels - 1.
        QCOMPARE(t_->player.fileNames().count("dingdong.wav"), std::min(n, LadderLevels - 1));
        if (n < LadderLevels) {
            QVERIFY(m.Command9->isVisible());
            // Return acts on "Siguiente", which hides it, starts the next question and moves the
            // focus to the frame's background.
            press(m, Qt::Key_Return);  // "Siguiente" has the focus
            QVERIFY(!m.Command9->isVisible());
            QCOMPARE(m.focusWidget(), m.frame.Background);
        }
    }
    QVERIFY(!m.Command9->isVisible());
    QCOMPARE(t_->player.fileNames().last(), "success.wav");

    QString result;
    readResult(result);
    // The card shows exactly 2000 ms after the last check: nothing has appeared at 1999 ms.
    t_->clock.advance(1999);
    QVERIFY(t_->modal.shown.isEmpty());
    t_->clock.advance(1);
    QCOMPARE(result, u"¡ Bravo ! / Has ganado 1 millón d'euros"_s);
    // Closing the card clears the ladder and returns the game to idle.
    QVERIFY(levelsReached(m).isEmpty());
    QVERIFY(idle(m));
}

void TestMillionaire::aWrongFirstAnswerWinsNothing_data()
{
    QTest::addColumn<bool>("effects");
    QTest::newRow("effects on") << true;
    QTest::newRow("effects off") << false;
}

void TestMillionaire::aWrongFirstAnswerWinsNothing()
{
    QFETCH(bool, effects);
    Millionaire& m = open();
    SharedState& s = t_->state();
    s.SoundEffectsOn = effects;
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    showAnswers();
    const int right = m.question.RightBox;
    // The box after the right one, wrapping past the last box, so it can never be the right box.
    const int wrong = (right + 1) % AnswerBoxCount;
    QTest::mouseClick(m.AnswerBox[wrong], Qt::LeftButton);
    t_->clock.advance(1200);
    QCOMPARE(background(m.AnswerBox[wrong]), LightOrange);
    // A wrong choice still shows the right box in green and speaks the right word,
    // QuestionWords[0].
    QCOMPARE(background(m.AnswerBox[right]), Green);
    QCOMPARE(t_->player.fileNames().last(), s.TopicStem + QString::number(m.question.QuestionWords[0]) + ".wav");
    t_->clock.advance(1500);
    QVERIFY(!m.Command9->isVisible());
    // "uhu.wav" plays only when sound effects are on.
    QCOMPARE(t_->player.fileNames().last() == "uhu.wav", effects);

    QString result;
    QPoint cardCentreTop;
    t_->modal.respond([&](QDialog& card) {
        result = static_cast<WinGame&>(card).Label1->text() + " / " + static_cast<WinGame&>(card).Label2->text();
        // The card's top edge and horizontal centre are taken in screen coordinates, to be checked
        // against the game window's position.
        cardCentreTop = QPoint(card.frameGeometry().center().x(), card.frameGeometry().top());
        clickButton(card, "OK");
    });
    t_->clock.advance(2000);
    QCOMPARE(result, u" / ¡ No has ganado nada !"_s);
    // Measured from the window's outer corner, title bar included.
    const QPoint expected = m.frameGeometry().topLeft() + m.frame.Background->pos() + QPoint(464, 332);
    // One pixel of slack is allowed horizontally, where the centre is found by integer halving;
    // the top edge must match exactly.
    QVERIFY(std::abs(cardCentreTop.x() - expected.x()) <= 1);
    QCOMPARE(cardCentreTop.y(), expected.y());
    QVERIFY(idle(m));
    // Ending the game empties the boxes and turns the right box white again.
    QVERIFY(m.AnswerBox[wrong]->text().isEmpty());
    QCOMPARE(background(m.AnswerBox[right]), White);

    // The next game still avoids the topic of the last question.
    const int last = m.frame.LastTopic;
    const int other = (last + 5) % TopicCount;
    // The first draw repeats the last topic and must be refused, so the second draw, five topics
    // on, is taken.
    t_->random.script = {drawing(last, 78), drawing(other, 78)};
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    QCOMPARE(s.TopicTitle, TopicTitleOf(other));
}

void TestMillionaire::answersBeforeTheFourthWordAreIgnored()
{
    Millionaire& m = open();
    SharedState& s = t_->state();
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    // Three intervals: three boxes are filled and the fourth is not yet, so input is still off.
    t_->clock.advance(3 * DisplayMs);
    QTest::mouseClick(m.AnswerBox[0], Qt::LeftButton);
    QTest::mouseClick(m.AnswerBox[2], Qt::LeftButton);
    press(m, Qt::Key_Return);
    press(m, Qt::Key_Space);
    // None of the clicks or keys above took effect: no box is coloured and no check has started.
    for (ClickLabel* box : m.AnswerBox)
        QCOMPARE(background(box), White);
    QVERIFY(!m.TimerCheck.isActive());

    t_->clock.advance(DisplayMs);
    QVERIFY(s.InputReady);
    press(m, Qt::Key_Enter);  // Enter chooses the top-left box
    QCOMPARE(background(m.AnswerBox[0]), LightOrange);
    QVERIFY(m.TimerCheck.isActive());
    QTest::mouseClick(m.AnswerBox[3], Qt::LeftButton);  // one choice only
    QCOMPARE(background(m.AnswerBox[3]), White);
    // The second click changed neither ChosenBox nor any colour.
    QCOMPARE(m.ChosenBox, 0);

    // "Parar" abandons the question without a word.
    QTest::mouseClick(m.frame.Command2, Qt::LeftButton);
    // 10000 ms is well past the check delays, so any pending check would have run by now.
    t_->clock.advance(10000);
    QVERIFY(t_->modal.shown.isEmpty());
    QVERIFY(idle(m));
    QCOMPARE(background(m.AnswerBox[0]), White);
}

QTEST_MAIN(TestMillionaire)
#include "test_millionaire.moc"
