// SPDX-License-Identifier: GPL-3.0-or-later
// The three result cards: each closes through its button and only through it,
// "Continuar" of the snap card readies the game's state for the next picture,
// and the lines keep what a game gave them for the next game that shows them.
#include "core/Players.h"
#include "dialogs/MemMatch.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "app/Look.h"
#include "support/TestApp.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestResultCards : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(); }
    void closesOnlyThroughItsButton_data();
    void closesOnlyThroughItsButton();
    void linesKeepWhatTheLastGameGave_data();
    void linesKeepWhatTheLastGameGave();
    void continuarClearsTheSnapState();
    void snapWinnerLineFitsTheCard();
    void longNamesShrinkToFit_data();
    void longNamesShrinkToFit();

private:
    ResultCard& card(const QString& name)
    {
        if (name == "WinGame")
            return t_->app.winGame();
        if (name == "WinPoints")
            return t_->app.winPoints();
        return t_->app.memMatch();
    }
    // Shows the card the way a game does; the person presses its button.
    void showAndPress(ResultCard& card)
    {
        t_->modal.respond([](QDialog& dialog) { clickButton(dialog, static_cast<ResultCard&>(dialog).Command1->text()); });
        t_->app.showModal(card);
        QVERIFY(!card.isVisible());
    }
    std::unique_ptr<TestApp> t_;
};

void TestResultCards::closesOnlyThroughItsButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("firstLine2");  // before any game sets it
    QTest::newRow("WinGame") << "WinGame" << QSize(263, 156) << "OK" << "" << "";
    QTest::newRow("WinPoints") << "WinPoints" << QSize(241, 139) << "Continuar" << "Contiue" << "";
    QTest::newRow("MemMatch") << "MemMatch" << QSize(237, 129) << "Continuar" << " Continue "
                              << "Have another go !";
}

void TestResultCards::closesOnlyThroughItsButton()
{
    QFETCH(QString, name);
    ResultCard& c = card(name);
    QVERIFY(c.windowFlags().testFlag(Qt::FramelessWindowHint));
    QTEST(c.size(), "size");
    QTEST(c.Command1->text(), "caption");
    QTEST(c.Command1->toolTip(), "toolTip");
    QTEST(c.Label2->text(), "firstLine2");

    t_->modal.respond([](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        clickButton(dialog, static_cast<ResultCard&>(dialog).Command1->text());
        QVERIFY(!dialog.isVisible());
    });
    t_->app.showModal(c);
    QVERIFY(t_->modal.allAnswered());
}

void TestResultCards::linesKeepWhatTheLastGameGave_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("WinGame") << "WinGame";
    QTest::newRow("WinPoints") << "WinPoints";
    QTest::newRow("MemMatch") << "MemMatch";
}

// One game colours and sizes the lines; the next one sets only the texts.
void TestResultCards::linesKeepWhatTheLastGameGave()
{
    QFETCH(QString, name);
    ResultCard& c = card(name);
    c.Label1->setText("Bravo, Ana!");
    setTextColour(c.Label1, PlayerAColour);
    c.Label2->setText("Ana gana!");
    c.Label2->setToolTip(" Ana wins! ");
    setTextColour(c.Label2, PlayerBColour);
    c.Label2->setFont(comicFont(12));
    showAndPress(c);

    c.Label2->setText("Luis gana!");
    showAndPress(c);
    QCOMPARE(c.Label1->text(), "Bravo, Ana!");
    QCOMPARE(c.Label1->palette().color(QPalette::WindowText), PlayerAColour);
    QCOMPARE(c.Label2->palette().color(QPalette::WindowText), PlayerBColour);
    QCOMPARE(c.Label2->font().pixelSize(), comicFont(12).pixelSize());
    QCOMPARE(c.Label2->toolTip(), " Ana wins! ");
}

void TestResultCards::continuarClearsTheSnapState()
{
    SharedState& s = t_->state();
    s.InputReady = true;
    s.FlashState = true;
    showAndPress(t_->app.winPoints());
    QVERIFY(!s.InputReady);
    QVERIFY(!s.FlashState);
}

// The second line of the snap card takes the width of its text and stays
// centred under the first, however long the winner's name.
void TestResultCards::snapWinnerLineFitsTheCard()
{
    WinPoints& c = t_->app.winPoints();
    for (const QString& text : {u"Ana gana!"_qs, u"El ordenador gana!"_qs}) {
        c.Label2->setText(text);
        t_->modal.respond([&](QDialog&) {
            const QRect line = c.Label2->geometry();
            QCOMPARE(line.width(), c.Label2->sizeHint().width());
            QVERIFY(qAbs(line.center().x() - c.Label1->geometry().center().x()) <= 1);
            QVERIFY(c.Label2->parentWidget()->rect().contains(line));
            clickButton(c, "Continuar");
        });
        t_->app.showModal(c);
    }
}

void TestResultCards::longNamesShrinkToFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("WinGame") << "WinGame";
    QTest::newRow("WinPoints") << "WinPoints";
    QTest::newRow("MemMatch") << "MemMatch";
}

// Names may have 25 characters; on every card a line with such a name is
// shown smaller instead of cut off, and a short line keeps its size.
void TestResultCards::longNamesShrinkToFit()
{
    QFETCH(QString, name);
    ResultCard& c = card(name);
    const QString longName = "Maximiliano Wolfgang Mmmm";
    c.setLines({"Bravo, " + longName + "!", {}}, {longName + " gana!", " wins ", PlayerBColour});
    t_->modal.respond([&](QDialog&) {
        for (QLabel* line : {c.Label1, c.Label2}) {
            const int room = c.Label1->parentWidget()->width();
            QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= qMin(room, line->width()));
            QVERIFY(line->font().pixelSize() < comicFont(14.25).pixelSize());
        }
        QCOMPARE(c.Label2->palette().color(QPalette::WindowText), PlayerBColour);
        clickButton(c, c.Command1->text());
    });
    t_->app.showModal(c);

    c.setLines({"¡ Qué pena ! ", {}}, {"Ana juega.", {}});
    QCOMPARE(c.Label2->font().pixelSize(), comicFont(14.25).pixelSize());
}

QTEST_MAIN(TestResultCards)
#include "test_result_cards.moc"
