// SPDX-License-Identifier: GPL-3.0-or-later
// The player set-up: the typing rules as tables, then the dialog itself on
// the virtual clock, typed into and clicked as a class would.
#include "core/NameTyping.h"
#include "dialogs/GetNames.h"
#include "support/TestApp.h"
#include "widgets/OnScreenKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A box written as its text with "|" for the cursor and [ ] round a selection.
BoxText box(const QString& marked)
{
    BoxText b;
    b.text = marked;
    // With a selection, the closing bracket is removed before the opening one, so the index of the
    // opening bracket stays valid. For example, "Ana [Bea]" has open 4 and close 8, which gives
    // text "Ana Bea", start 4 and length 8 - 4 - 1 = 3.
    if (const qsizetype open = marked.indexOf('['); open >= 0) {
        const qsizetype close = marked.indexOf(']');
        b.text.remove(close, 1).remove(open, 1);
        b.start = static_cast<int>(open);
        b.length = static_cast<int>(close - open - 1);
    } else {
        // Without brackets, the position of "|" is the cursor, and the marker is taken out of the
        // text.
        b.start = static_cast<int>(marked.indexOf('|'));
        b.text.remove(b.start, 1);
    }
    return b;
}

// This is the reverse of box, so each table row can state its result in the same marked form.
QString marked(const BoxText& b)
{
    QString text = b.text;
    if (b.length == 0)
        return text.insert(b.start, '|');
    // The closing bracket goes in first so that inserting it does not shift start. Tracing "Ana
    // Bea" with start 4 and length 3: "]" goes in at 7, then "[" at 4, giving "Ana [Bea]".
    return text.insert(b.start + b.length, ']').insert(b.start, '[');
}


// Turns a move into the short words used in the enterKeys table. A focus move names the box it
// goes to.
QString described(const EnterMove& move)
{
    switch (move.kind) {
    case EnterMove::Confirm:
        return "OK";
    case EnterMove::Focus:
        return QString("box %1").arg(move.box);
    case EnterMove::Beep:
        return "beep";
    case EnterMove::Nothing:
        break;
    }
    return "nothing";
}

}  // namespace

// The first four cases call the name and key rules directly. The others open the real dialog and
// act on it from inside its modal run.
class TestGetNames : public QObject {
    Q_OBJECT
private slots:
    // A fresh TestApp is made before each test function, so no player state carries from one test
    // to the next.
    void init() { t_ = std::make_unique<TestApp>(); }

    // The rules.
    void onScreenKeys_data();
    void onScreenKeys();
    void enterKeys_data();
    void enterKeys();
    void clashMessage_data();
    void clashMessage();
    void cancelRules_data();
    void cancelRules();

    // The dialog.
    void firstOpeningFromSnap();
    void typingOnTheKeyboard_data();
    void typingOnTheKeyboard();
    void keyBoxesTakeOneLetter();
    void typingOnTheScreenKeys_data();
    void typingOnTheScreenKeys();
    void computersNameTakesNoScreenKeys();
    void enterMovesOnAndConfirms();
    void takenKeyIsRefused();
    void reopeningWithSwappedKeysIsNoClash();
    void onePlayerInSnapConfirms();
    void okWritesTwoPlayersAndKeepsThemOnReopening();
    void cancelOnFirstOpeningSendsTheGameBack();
    void cancelAfterConfirmingKeepsThePlayers();
    void escapeIsCancel();
    void keyboardFoldsAndUnfolds();
    void openingFollowsShowKeyboard();

private:
    using Person = std::function<void(GetNames&)>;
    // Opens the set-up the way a game's opening does and lets the person act
    // once the window is active, as it is in the program, so that the boxes
    // see the focus come and go.
    GetNames& open(Game game, const Person& person)
    {
        t_->state().CurrentGame = game;
        GetNames& names = t_->app.getNames();
        names.prepareForOpening();
        // The responder is registered before openDialog, so it is in place when the dialog runs
        // modally. Making the dialog the active window lets the boxes receive focus-in and
        // focus-out events.
        t_->modal.respond([person](QDialog& dialog) {
            QApplication::setActiveWindow(&dialog);
            person(static_cast<GetNames&>(dialog));
        });
        t_->app.openDialog(names);
        return names;
    }
    // Writes the state that an earlier OK would have left. Keys count as confirmed only when
    // player A has a key, so leaving the keys at 0 stands for a game played without keys.
    void confirmPlayers(const QString& a, const QString& b, char keyA = 0, char keyB = 0)
    {
        SharedState& state = t_->state();
        state.PlayerAName = a;
        state.PlayerBName = b;
        state.PlayerAKey = keyA;
        state.PlayerBKey = keyB;
        state.NamesConfirmed = true;
        state.KeysConfirmed = keyA != 0;
    }
    static void press(GetNames& names, const QString& keys)
    {
        // Each character's code picks its on-screen key. The int overload below reaches keys that
        // have no character, such as CursorLeftKey.
        for (QChar c : keys)
            QTest::mouseClick(names.Picture2->key(c.unicode()), Qt::LeftButton);
    }
    static void press(GetNames& names, int key) { QTest::mouseClick(names.Picture2->key(key), Qt::LeftButton); }
    std::unique_ptr<TestApp> t_;
};

void TestGetNames::onScreenKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keyBox");
    QTest::addColumn<QString>("after");
    // A letter is made a capital at the start of the name and after an apostrophe, a blank or
    // "Mc". The choice depends on the text before the cursor, so "mc" and letters inside a word
    // stay small.
    QTest::newRow("first letter a capital") << "|" << int('o') << false << "O|";
    QTest::newRow("small inside a word") << "O|" << int('n') << false << "On|";
    QTest::newRow("capital after apostrophe") << "O'|" << int('n') << false << "O'N|";
    QTest::newRow("capital after Mc") << "Mc|" << int('d') << false << "McD|";
    QTest::newRow("small after mc") << "mc|" << int('d') << false << "mcd|";
    QTest::newRow("capital after blank") << "Ana |" << int('m') << false << "Ana M|";
    QTest::newRow("judged before the cursor") << "|ana" << int('j') << false << "J|ana";
    QTest::newRow("selection replaced") << "Ana [Bea]" << int('c') << false << "Ana C|";
    QTest::newRow("hyphen") << "Ana|" << int('-') << false << "Ana-|";
    QTest::newRow("blank in the middle") << "An|a" << int(' ') << false << "An |a";
    // The name holds 25 characters at most. Once it is full, a further letter is dropped.
    QTest::newRow("name full") << "abcdefghijklmnopqrstuvwxy|" << int('z') << false << "abcdefghijklmnopqrstuvwxy|";
    // A key box holds one character, raised to a capital. When it is full, a new key is ignored
    // unless it replaces a selection, and a blank is accepted.
    QTest::newRow("key box capital") << "|" << int('q') << true << "Q|";
    QTest::newRow("key box full") << "Q|" << int('w') << true << "Q|";
    QTest::newRow("key box selection replaced") << "[Q]" << int('w') << true << "W|";
    QTest::newRow("key box takes a blank") << "|" << int(' ') << true << " |";
    QTest::newRow("left") << "An|a" << int(CursorLeftKey) << false << "A|na";
    QTest::newRow("left at start") << "|Ana" << int(CursorLeftKey) << false << "|Ana";
    QTest::newRow("right") << "A|na" << int(CursorRightKey) << false << "An|a";
    QTest::newRow("right at end") << "Ana|" << int(CursorRightKey) << false << "Ana|";
    // DeleteKey removes the character before the cursor, or the selection if there is one. At the
    // start of the text it does nothing.
    QTest::newRow("delete before cursor") << "An|a" << int(DeleteKey) << false << "A|a";
    QTest::newRow("delete at start") << "|Ana" << int(DeleteKey) << false << "|Ana";
    QTest::newRow("delete selection") << "A[na]" << int(DeleteKey) << false << "A|";
}

void TestGetNames::onScreenKeys()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(bool, keyBox);
    QFETCH(QString, after);
    QCOMPARE(marked(pressOnScreenKey(box(before), key, keyBox)), after);
}

void TestGetNames::enterKeys_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<int>("box");
    QTest::addColumn<Game>("game");
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("move");
    // The computer's keyboard.
    QTest::newRow("kb A, snap") << false << 0 << Game::Snap << true << true << "box 2";
    QTest::newRow("kb A, two, memory") << false << 0 << Game::Memory << true << true << "box 1";
    QTest::newRow("kb A, one, memory, ok") << false << 0 << Game::Memory << false << true << "OK";
    QTest::newRow("kb A, one, memory, no ok") << false << 0 << Game::Memory << false << false << "nothing";
    QTest::newRow("kb B, memory, ok") << false << 1 << Game::Memory << true << true << "OK";
    // In a game without keys, Enter in B's name confirms when OK is enabled. Otherwise it sends
    // the typing back to box 0.
    QTest::newRow("kb B, memory, no ok") << false << 1 << Game::Memory << true << false << "box 0";
    QTest::newRow("kb B, snap") << false << 1 << Game::Snap << true << true << "box 3";
    QTest::newRow("kb key A, two") << false << 2 << Game::Snap << true << true << "box 1";
    QTest::newRow("kb key A, one, ok") << false << 2 << Game::Snap << false << true << "OK";
    // Enter in a key box while OK is disabled gives a beep instead of a move.
    QTest::newRow("kb key A, one, no ok") << false << 2 << Game::Snap << false << false << "beep";
    QTest::newRow("kb key B, ok") << false << 3 << Game::Snap << true << true << "OK";
    QTest::newRow("kb key B, no ok") << false << 3 << Game::Snap << true << false << "beep";
    // The on-screen Enter key: "OK" first, wherever the typing was.
    QTest::newRow("screen, ok") << true << 0 << Game::Snap << true << true << "OK";
    // On-screen rows with OK disabled follow the keyboard's route, except where the rows above
    // differ, such as the single player in Memory, which gives nothing.
    QTest::newRow("screen A, snap") << true << 0 << Game::Snap << false << false << "box 2";
    QTest::newRow("screen A, two, memory") << true << 0 << Game::Memory << true << false << "box 1";
    QTest::newRow("screen A, one, memory") << true << 0 << Game::Memory << false << false << "nothing";
    QTest::newRow("screen B, snap") << true << 1 << Game::Snap << true << false << "box 3";
    QTest::newRow("screen B, memory") << true << 1 << Game::Memory << true << false << "box 0";
    QTest::newRow("screen key A, two") << true << 2 << Game::Snap << true << false << "box 1";
    QTest::newRow("screen key A, one") << true << 2 << Game::Snap << false << false << "beep";
    QTest::newRow("screen key B") << true << 3 << Game::Snap << true << false << "beep";
}

void TestGetNames::enterKeys()
{
    QFETCH(bool, onScreen);
    QFETCH(int, box);
    QFETCH(Game, game);
    QFETCH(bool, twoPlayers);
    QFETCH(bool, okEnabled);
    QFETCH(QString, move);
    // needsKeys comes from the game's own data, so the Snap rows take the key-box paths and the
    // Memory rows do not.
    const bool keys = gameInfo(game).needsKeys;
    const EnterMove done = onScreen ? enterOnScreen(box, keys, twoPlayers, okEnabled)
                                    : enterOnKeyboard(box, keys, twoPlayers, okEnabled);
    QCOMPARE(described(done), move);
}

void TestGetNames::clashMessage_data()
{
    QTest::addColumn<QString>("confirmed");
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<QString>("message");
    // The message names the confirmed player first, then the name typed in the box, and otherwise
    // neither.
    QTest::newRow("confirmed name first") << "Ana" << "Anita" << "Ana chose that key.";
    QTest::newRow("then the name typed") << "" << "Anita" << "Anita chose that key.";
    QTest::newRow("else no name") << "" << "" << "The other player chose that key.";
}

void TestGetNames::clashMessage()
{
    QFETCH(QString, confirmed);
    QFETCH(QString, inBox);
    QFETCH(QString, message);
    QCOMPARE(keyClashMessage(confirmed, inBox), message);
    // Equal keys clash, but two empty key boxes do not.
    QVERIFY(keysClash("Q", "Q"));
    QVERIFY(!keysClash("", ""));
    QVERIFY(!keysClash("Q", "W"));
}

void TestGetNames::cancelRules_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("namesConfirmed");
    QTest::addColumn<bool>("keysConfirmed");
    QTest::addColumn<bool>("names");
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("kept");
    // The names and keys columns say whether the state holds names and keys. Memory and Guessing
    // keep players once their names are confirmed, whether or not OK is enabled.
    QTest::newRow("nothing ever confirmed") << Game::Memory << true << false << false << false << false << false;
    QTest::newRow("memory, confirmed, ok") << Game::Memory << true << true << false << true << false << true;
    QTest::newRow("memory, names, no ok") << Game::Memory << false << true << false << true << false << true;
    QTest::newRow("guessing, names, no ok") << Game::Guessing << false << true << false << true << false << true;
    // Snap needs keys as well, so confirmed names alone are not kept, and neither are confirmed
    // flags whose names and keys are empty.
    QTest::newRow("snap, names only, ok") << Game::Snap << true << true << false << true << false << false;
    QTest::newRow("snap, keys confirmed, ok") << Game::Snap << true << true << true << true << true << true;
    QTest::newRow("snap, complete, no ok") << Game::Snap << false << true << true << true << true << true;
    QTest::newRow("snap, keys confirmed, emptied") << Game::Snap << false << true << true << false << false << false;
}

void TestGetNames::cancelRules()
{
    QFETCH(Game, game);
    QFETCH(bool, okEnabled);
    QFETCH(bool, namesConfirmed);
    QFETCH(bool, keysConfirmed);
    QFETCH(bool, names);
    QFETCH(bool, keys);
    QFETCH(bool, kept);
    // The state is built without a dialog, so only cancelKeepsPlayers decides the result.
    SharedState state;
    state.CurrentGame = game;
    state.NamesConfirmed = namesConfirmed;
    state.KeysConfirmed = keysConfirmed;
    state.PlayerAName = names ? "Ana" : "";
    state.PlayerBName = names ? "Bea" : "";
    state.PlayerAKey = keys ? 'Q' : 0;
    state.PlayerBKey = keys ? 'W' : 0;
    QCOMPARE(cancelKeepsPlayers(state, okEnabled), kept);
}

void TestGetNames::firstOpeningFromSnap()
{
    QWidget* focused = nullptr;
    GetNames& names = open(Game::Snap, [&](GetNames& d) {
        // The focus is read inside the modal run and compared after the dialog has closed.
        focused = QApplication::focusWidget();
        QVERIFY(d.Option2->isChecked());
        for (QLineEdit* box : d.TextBox) {
            QVERIFY(box->isVisible());
            QVERIFY(box->text().isEmpty());
        }
        QVERIFY(d.Label3->isVisible() && d.Label4->isVisible());
        QVERIFY(!d.Command1->isEnabled());
        QCOMPARE(d.Command3->text(), "Teclado");
        QCOMPARE(d.Command3->toolTip(), " Show keyboard ");
    });
    QCOMPARE(focused, names.TextBox[0]);
    QCOMPARE(names.size(), QSize(687, 173));
    QCOMPARE(names.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    // Only the set-up was shown, and no message box came up.
    QCOMPARE(t_->modal.shown, QStringList{"GetNames"});
}

void TestGetNames::typingOnTheKeyboard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // Typed on the computer's keyboard, a word after a blank gets a capital but a letter after an
    // apostrophe does not, unlike the on-screen keys. Capitals already typed stay, and the name is
    // cut at 25 characters.
    QTest::newRow("two words") << u"ana maría"_qs << u"Ana María"_qs;
    QTest::newRow("apostrophe is no blank") << "o'neill" << "O'neill";
    QTest::newRow("capitals as typed") << "ANA" << "ANA";
    QTest::newRow("cut at 25") << "abcdefghijklmnopqrstuvwxyz" << "Abcdefghijklmnopqrstuvwxy";
}

void TestGetNames::typingOnTheKeyboard()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    open(Game::Memory, [&](GetNames& d) {
        type(d.TextBox[0], typed);
        type(d.TextBox[1], "bea");
        clickButton(d, "OK");
    });
    QCOMPARE(t_->state().PlayerAName, name);
    QCOMPARE(t_->state().PlayerBName, "Bea");
}

void TestGetNames::keyBoxesTakeOneLetter()
{
    open(Game::Snap, [&](GetNames& d) {
        // Digits, "?" and ñ are refused in a key box. Of "qw", only "Q" is kept, because the box
        // is then full.
        type(d.TextBox[2], "1?ñ");
        QCOMPARE(d.TextBox[2]->text(), "");
        type(d.TextBox[2], "qw");
        QCOMPARE(d.TextBox[2]->text(), "Q");
        QTest::keyClick(d.TextBox[2], Qt::Key_Backspace);
        type(d.TextBox[2], "Z");
        QCOMPARE(d.TextBox[2]->text(), "Z");
        // A pasted letter is typed like any other.
        QTest::keyClick(d.TextBox[2], Qt::Key_Backspace);
        paste(d.TextBox[2], "q");
        QCOMPARE(d.TextBox[2]->text(), "Q");
        d.TextBox[0]->clear();
        // The pasted line break is dropped, and the name is given capitals as if it had been
        // typed.
        paste(d.TextBox[0], u"ana maría\n"_qs);
        QCOMPARE(d.TextBox[0]->text(), u"Ana María"_qs);
    });
}

void TestGetNames::typingOnTheScreenKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << "o'neill" << "O'Neill";
    QTest::newRow("Mc") << "mcdonald" << "McDonald";
    QTest::newRow("two words") << "ana maria" << "Ana Maria";
}

void TestGetNames::typingOnTheScreenKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, name);
    open(Game::Memory, [&](GetNames& d) {
        clickButton(d, "Teclado");
        press(d, keys);
        QCOMPARE(d.TextBox[0]->text(), name);
        QCOMPARE(QApplication::focusWidget(), d.TextBox[0]);
        // Fix a typo in the middle: back two places, delete, retype, on.
        press(d, CursorLeftKey);
        press(d, CursorLeftKey);
        press(d, DeleteKey);
        QCOMPARE(d.TextBox[0]->text(), name.left(name.size() - 3) + name.right(2));
        press(d, name.at(name.size() - 3).toLower());
        // Three steps right from 5 stop at 7, because the cursor never moves past the end.
        press(d, CursorRightKey);
        press(d, CursorRightKey);
        press(d, CursorRightKey);
        QCOMPARE(d.TextBox[0]->cursorPosition(), name.size());
        QCOMPARE(d.TextBox[0]->text(), name);
    });
}

void TestGetNames::computersNameTakesNoScreenKeys()
{
    open(Game::Memory, [&](GetNames& d) {
        clickButton(d, "Teclado");
        type(d.TextBox[0], "ana");
        d.TextBox[1]->setFocus();
        // Choosing one player gives box 1 the computer's name and disables it. An on-screen key
        // pressed after that leaves the name as it is.
        QTest::mouseClick(d.Option1, Qt::LeftButton);
        press(d, "x");
        QCOMPARE(d.TextBox[1]->text(), "El ordenador");
        QCOMPARE(d.TextBox[1]->toolTip(), "Computer");
        QVERIFY(!d.TextBox[1]->isEnabled());
    });
}

void TestGetNames::enterMovesOnAndConfirms()
{
    open(Game::Snap, [&](GetNames& d) {
        type(d.TextBox[0], "ana");
        // The focus route for Snap with two players is name A, key A, name B, key B. Enter in the
        // last box confirms and closes the dialog.
        QTest::keyClick(d.TextBox[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.TextBox[2]);
        type(d.TextBox[2], "a");
        QTest::keyClick(d.TextBox[2], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.TextBox[1]);
        type(d.TextBox[1], "bea");
        QTest::keyClick(d.TextBox[1], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.TextBox[3]);
        type(d.TextBox[3], "l");
        QTest::keyClick(d.TextBox[3], Qt::Key_Return);
        QVERIFY(!d.isVisible());
    });
    // The keys were typed in lower case and are stored as capitals.
    QCOMPARE(t_->state().PlayerAKey, int('A'));
    QCOMPARE(t_->state().PlayerBKey, int('L'));
    QVERIFY(t_->state().KeysConfirmed);
}

void TestGetNames::takenKeyIsRefused()
{
    confirmPlayers("Ana", "Bea", 'Q', 'W');
    QString message;
    bool okAfterwards = true;
    open(Game::Snap, [&](GetNames& d) {
        // A second responder catches the message box raised by the clash, which runs modally
        // inside the set-up.
        t_->modal.respond([&](QDialog& box) { message = messageText(box); });
        d.TextBox[0]->setText("Anita");
        d.TextBox[3]->selectAll();
        // Replacing B's selected "W" with "q" gives A's confirmed key, so the letter is refused,
        // the box stays empty and OK is disabled.
        type(d.TextBox[3], "q");
        QCOMPARE(d.TextBox[3]->text(), "");
        okAfterwards = d.Command1->isEnabled();
        clickButton(d, "Cancel");
    });
    QCOMPARE(message, "Ana chose that key.");  // the confirmed name, not the one being typed
    QVERIFY(!okAfterwards);
    QCOMPARE(t_->modal.shown, (QStringList{"GetNames", "QMessageBox"}));
    // Cancel leaves B's confirmed key untouched.
    QCOMPARE(t_->state().PlayerBKey, int('W'));
}

void TestGetNames::reopeningWithSwappedKeysIsNoClash()
{
    // The boxes still hold keys left from a cancelled change when the next
    // opening brings back the confirmed ones.
    confirmPlayers("Ana", "Bea", 'Q', 'W');
    // This opening leaves the boxes holding "" and "Q" when Cancel is clicked.
    open(Game::Snap, [&](GetNames& d) {
        d.TextBox[2]->clear();
        d.TextBox[3]->setText("Q");
        clickButton(d, "Cancel");
    });
    // The next opening must bring back Q and W from the confirmed state before OK is clicked, so
    // no clash message comes up.
    GetNames& names = open(Game::Snap, [](GetNames& d) { clickButton(d, "OK"); });
    QVERIFY(t_->modal.unexpected.isEmpty());
    QCOMPARE(names.TextBox[2]->text(), "Q");
    QCOMPARE(names.TextBox[3]->text(), "W");
    QCOMPARE(t_->state().PlayerAKey, int('Q'));
}

void TestGetNames::onePlayerInSnapConfirms()
{
    open(Game::Snap, [&](GetNames& d) {
        QTest::mouseClick(d.Option1, Qt::LeftButton);
        // With one player, the computer takes box 1 and "?" as its key. OK waits for player A's
        // key.
        QCOMPARE(d.TextBox[1]->text(), "El ordenador");
        QCOMPARE(d.TextBox[3]->text(), "?");
        type(d.TextBox[0], "ana");
        QVERIFY(!d.Command1->isEnabled());
        type(d.TextBox[2], "s");
        QVERIFY(d.Command1->isEnabled());
        clickButton(d, "OK");
    });
    const SharedState& state = t_->state();
    QVERIFY(!state.TwoPlayers);
    QCOMPARE(state.PlayerAName, "Ana");
    QCOMPARE(state.PlayerBName, "El ordenador");
    QCOMPARE(state.PlayerAKey, int('S'));
    // 63 is the character code of the "?" shown in box 3.
    QCOMPARE(state.PlayerBKey, 63);
    QVERIFY(state.NamesConfirmed && state.KeysConfirmed);
    QVERIFY(!state.PlayersCancelled);
}

void TestGetNames::okWritesTwoPlayersAndKeepsThemOnReopening()
{
    open(Game::Connections, [&](GetNames& d) {
        // Connections uses no keys, so the key boxes are hidden and OK needs only both names.
        QVERIFY(!d.TextBox[2]->isVisible() && !d.Label3->isVisible());
        type(d.TextBox[0], "ana");
        QVERIFY(!d.Command1->isEnabled());
        type(d.TextBox[1], "bea");
        clickButton(d, "OK");
    });
    const SharedState& state = t_->state();
    QVERIFY(state.TwoPlayers && state.NamesConfirmed && !state.KeysConfirmed);
    QCOMPARE(state.PlayerBName, "Bea");

    // On reopening, the confirmed names fill the boxes, OK is enabled at once and the focus starts
    // in box 0.
    open(Game::Connections, [&](GetNames& d) {
        QCOMPARE(d.TextBox[0]->text(), "Ana");
        QCOMPARE(d.TextBox[1]->text(), "Bea");
        QVERIFY(d.Command1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), d.TextBox[0]);
        clickButton(d, "OK");
    });
}

void TestGetNames::cancelOnFirstOpeningSendsTheGameBack()
{
    open(Game::Memory, [&](GetNames& d) {
        type(d.TextBox[0], "ana");
        clickButton(d, "Cancel");
    });
    // With nothing confirmed, Cancel marks the players as cancelled and writes none of the typed
    // name.
    QVERIFY(t_->state().PlayersCancelled);
    QCOMPARE(t_->state().PlayerAName, "");
}

void TestGetNames::cancelAfterConfirmingKeepsThePlayers()
{
    confirmPlayers("Ana", "Bea");
    open(Game::Memory, [&](GetNames& d) {
        // After a confirmation, Cancel throws away the edits and keeps the confirmed players.
        d.TextBox[1]->clear();
        type(d.TextBox[0], "x");
        clickButton(d, "Cancel");
    });
    QVERIFY(!t_->state().PlayersCancelled);
    QCOMPARE(t_->state().PlayerAName, "Ana");
    QCOMPARE(t_->state().PlayerBName, "Bea");
}

void TestGetNames::escapeIsCancel()
{
    open(Game::Memory, [&](GetNames& d) { QTest::keyClick(d.TextBox[0], Qt::Key_Escape); });
    QVERIFY(t_->state().PlayersCancelled);
}

void TestGetNames::keyboardFoldsAndUnfolds()
{
    open(Game::Memory, [&](GetNames& d) {
        QCOMPARE(d.height(), 173);
        QVERIFY(!d.Picture2->key('a')->isVisible());
        clickButton(d, "Teclado");
        // Showing the keyboard makes the dialog taller and records the choice in ShowKeyboard.
        QCOMPARE(d.height(), 259);
        QCOMPARE(d.Command3->toolTip(), " Hide Keyborad ");
        // Codes 32, 39, 45, 97 and 122 are the blank, apostrophe, hyphen, "a" and "z".
        for (int key : {0, 1, 2, 3, 32, 39, 45, 97, 122})
            QVERIFY(d.Picture2->key(key)->isVisible());
        QCOMPARE(d.Picture2->key(DeleteKey)->toolTip(), "delete");
        QCOMPARE(d.Picture2->key(EnterKey)->size(), QSize(47, 70));
        QCOMPARE(d.Picture2->key('b')->pos(), QPoint(40, 0));
        QCOMPARE(d.Picture2->key(CursorRightKey)->pos(), QPoint(585, 35));
        QVERIFY(t_->state().ShowKeyboard);
        clickButton(d, "Ocultar");
        QCOMPARE(d.height(), 180);
        QVERIFY(!d.Picture2->key('a')->isVisible());
        QCOMPARE(d.Command3->toolTip(), " Show Keyboard ");
        QVERIFY(!t_->state().ShowKeyboard);
        clickButton(d, "Cancel");
    });
}

void TestGetNames::openingFollowsShowKeyboard()
{
    // The options dialog may switch the keyboard on or off between two
    // set-ups; the set-up opens the way the switch says.
    t_->state().ShowKeyboard = true;
    open(Game::Memory, [&](GetNames& d) {
        QCOMPARE(d.height(), 259);
        QVERIFY(d.Picture2->key('a')->isVisible());
        QCOMPARE(d.Command3->text(), "Ocultar");
        QCOMPARE(d.Command3->toolTip(), " Hide keyboard ");
        clickButton(d, "Cancel");
    });
    t_->state().ShowKeyboard = false;
    open(Game::Memory, [&](GetNames& d) {
        QCOMPARE(d.height(), 180);
        QVERIFY(!d.Picture2->key('a')->isVisible());
        QCOMPARE(d.Command3->text(), "Teclado");
        clickButton(d, "Cancel");
    });
}

QTEST_MAIN(TestGetNames)
#include "test_get_names.moc"
