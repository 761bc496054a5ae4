// SPDX-License-Identifier: GPL-3.0-or-later
// The three result cards: each closes through its button and only through it,
// "Continuar" of the snap card readies the game's state for the next picture,
// and the lines keep what a game gave them for the next game that shows them.
// A card sits over its window where the game says, leaves that window its
// close box, and the second click of a double-click on its button reaches
// nothing under it.
#include "core/Players.h"
#include "dialogs/MemMatch.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "app/Look.h"
#include "support/TestApp.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A window under a card, with a button where the card's button lies.
class Window : public QWidget {
public:
    Window()
    {
        panel->setGeometry(-3, 0, 929, 687);
        resize(928, 680);
        show();
        QObject::connect(start, &QPushButton::clicked, [this] { ++clicks; });
    }
    QWidget* panel = new QWidget(this);
    QPushButton* start = new QPushButton("Comenzar", panel);
    int clicks = 0;
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// A mouse event as the window system delivers it, at `ms` on its clock.
void sendMouse(QWidget* to, QEvent::Type type, quint64 ms)
{
    const QPointF at = to->rect().center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(ms);
    QApplication::sendEvent(to, &event);
}

}  // namespace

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
    void placedOverItsWindow();
    void secondClickOfADoubleClickReachesNothing_data();
    void secondClickOfADoubleClickReachesNothing();
    void windowUnderTheCardKeepsItsCloseBox();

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

// A game measures a card's place from its window's outer corner, title bar
// included, plus the panel's place in the window; without a place the card
// sits in the middle of the window, wherever the window has been moved.
void TestResultCards::placedOverItsWindow()
{
    Window window;
    window.move(100, 50);
    ResultCard& c = t_->app.winGame();
    c.placeOver(*window.panel, 344, 404);
    QCOMPARE(c.pos(), window.frameGeometry().topLeft() + QPoint(-3 + 344, 404));

    window.move(300, 120);
    c.placeOver(*window.panel, {}, 327);
    QCOMPARE(c.y(), window.frameGeometry().top() + 327);
    QVERIFY(qAbs(c.geometry().center().x() - window.frameGeometry().center().x()) <= 1);
    c.placeOver(*window.panel, {}, {});
    QVERIFY((c.geometry().center() - window.frameGeometry().center()).manhattanLength() <= 2);
}

void TestResultCards::secondClickOfADoubleClickReachesNothing_data()
{
    linesKeepWhatTheLastGameGave_data();
}

// The first click presses the card's button and the card goes; the second
// falls on the window under it and must press nothing there: neither as the
// press and double-click the window system sends at once, nor later as the
// double-click's release. A click of its own afterwards counts again.
void TestResultCards::secondClickOfADoubleClickReachesNothing()
{
    QFETCH(QString, name);
    ResultCard& c = card(name);
    Window window;
    t_->modal.respond([&](QDialog&) {
        sendMouse(c.Command1, QEvent::MouseButtonPress, 1000);
        sendMouse(c.Command1, QEvent::MouseButtonRelease, 1080);
    });
    t_->app.showModal(c);
    QVERIFY(!c.isVisible());
    sendMouse(window.start, QEvent::MouseButtonPress, 1160);
    sendMouse(window.start, QEvent::MouseButtonDblClick, 1160);
    sendMouse(window.start, QEvent::MouseButtonRelease, 1240);
    QCOMPARE(window.clicks, 0);

    sendMouse(window.start, QEvent::MouseButtonPress, 3000);
    sendMouse(window.start, QEvent::MouseButtonRelease, 3080);
    QCOMPARE(window.clicks, 1);
}

// Shown as the program shows it, a card keeps the mouse and the keys from
// its window, but not the close box: behind a modal window the close
// request of the window manager is dropped, and a teacher at the bell could
// not end the program. Closing the window takes the card with it.
void TestResultCards::windowUnderTheCardKeepsItsCloseBox()
{
    Window window;
    ResultCard& c = t_->app.winGame();
    c.placeOver(*window.panel, 344, 404);
    bool blocked = true;
    QTimer::singleShot(0, &window, [&] {
        blocked = QGuiApplication::modalWindow() != nullptr;
        QTest::mouseClick(window.start, Qt::LeftButton);
        QTest::keyClick(window.start, Qt::Key_Space);
        window.close();
    });
    QTimer::singleShot(5000, &c, &QWidget::hide);  // never wait for ever
    c.exec();
    QVERIFY(!blocked);
    QCOMPARE(window.clicks, 0);
    QCOMPARE(window.closes, 1);
    QVERIFY(!c.isVisible());
}

QTEST_MAIN(TestResultCards)
#include "test_result_cards.moc"
