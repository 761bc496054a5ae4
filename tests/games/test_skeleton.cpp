// SPDX-License-Identifier: GPL-3.0-or-later
// The skeleton game, the template to copy when adding a game: its rule, and a
// whole game played on the virtual clock with the program's own topics. A new
// game's tests start as a copy of these.
#include "dialogs/WinGame.h"
#include "games/skeleton/Skeleton.h"
#include "games/skeleton/SkeletonRules.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestSkeleton : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(); }
    void cleanup()
    {
        game_.reset();  // before the clock its timer runs on
        t_.reset();
    }
    void nextPicture_data();
    void nextPicture();
    void neverOnTheMenu();
    void showsEveryPictureThenEnds();
    void pararStopsTheShow();

private:
    // The window opened as the menu opens a game: its opening tick resets it.
    Skeleton& open()
    {
        game_ = std::make_unique<Skeleton>(t_->app);
        game_->frame.openingTimer().start();
        game_->show();
        t_->clock.advance(20);
        return *game_;
    }
    // "Comenzar" with topic 1 drawn.
    void start(Skeleton& s)
    {
        t_->random.script = {(1 + 0.5) / 78};
        QTest::mouseClick(s.frame.Command1, Qt::LeftButton);
    }

    std::unique_ptr<TestApp> t_;
    std::unique_ptr<Skeleton> game_;
};

void TestSkeleton::nextPicture_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("next");  // -1 for none
    QTest::newRow("the first") << -1 << 0;
    QTest::newRow("the next") << 3 << 4;
    QTest::newRow("the last") << 7 << 8;
    QTest::newRow("none after the last") << 8 << -1;
}

void TestSkeleton::nextPicture()
{
    QFETCH(int, shown);
    QFETCH(int, next);
    QCOMPARE(::nextPicture(shown, 9).value_or(-1), next);
}

void TestSkeleton::neverOnTheMenu()
{
    Menu& menu = t_->app.menu();
    QCOMPARE(menu.SelectGame.size(), games().size());
    for (const QPushButton* button : menu.Background->findChildren<QPushButton*>())
        QVERIFY(button->text() != Skeleton::info().title);
}

void TestSkeleton::showsEveryPictureThenEnds()
{
    Skeleton& s = open();
    QCOMPARE(s.windowTitle(), "Esqueleto");
    QVERIFY(s.frame.Command1->isVisible());
    start(s);
    QVERIFY(s.frame.Command2->isVisible());
    const SharedState& state = t_->state();
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(s.Shown, i);
        QCOMPARE(s.WordBox->text(), state.Words[i]);
        QVERIFY(!s.PictureBox->pixmap().isNull());
        QVERIFY(t_->player.fileNames().last().endsWith(QString("%1.wav").arg(i)));
        if (i < 8)
            t_->clock.advance(2000);
    }
    QString card;
    t_->modal.respond([&card](QDialog& dialog) {
        const auto& result = static_cast<WinGame&>(dialog);
        card = result.Label1->text() + " / " + result.Label2->text();
        clickButton(dialog, "OK");
    });
    t_->clock.advance(2000);
    QCOMPARE(card, "¡ Muy bien ! / 9 palabras");
    QCOMPARE(t_->player.fileNames().last(), "success.wav");
    QVERIFY(s.frame.Command1->isVisible() && !s.frame.Command2->isVisible());
    QCOMPARE(s.Shown, -1);
    QVERIFY(s.WordBox->text().isEmpty());
}

void TestSkeleton::pararStopsTheShow()
{
    Skeleton& s = open();
    start(s);
    t_->clock.advance(2000);
    QTest::mouseClick(s.frame.Command2, Qt::LeftButton);
    const QStringList heard = t_->player.fileNames();
    t_->clock.advance(30000);
    QCOMPARE(t_->player.fileNames(), heard);
    QVERIFY(t_->modal.shown.isEmpty());
    QCOMPARE(s.Shown, -1);
    QVERIFY(s.PictureBox->pixmap().isNull());
}

QTEST_MAIN(TestSkeleton)
#include "test_skeleton.moc"
