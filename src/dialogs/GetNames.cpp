// SPDX-License-Identifier: GPL-3.0-or-later
#include "GetNames.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/NameTyping.h"
#include "widgets/OnScreenKeyboard.h"
#include "widgets/TypingBox.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The width is the same at all three heights; Timer2Tick and Command3Click compare height() with
// UnfoldedHeight to tell whether the keyboard is out, so the three heights must stay different.
constexpr int OuterWidth = 687;
constexpr int FirstHeight = 173;     // until the keyboard is first unfolded
constexpr int UnfoldedHeight = 259;  // with the on-screen keyboard
constexpr int FoldedHeight = 180;    // after the keyboard was folded away
constexpr int Border = 2;            // the raised edge drawn round the window

// One grey is used for the dialog, the inner Background and the on-screen keyboard, so no seam
// shows between them.
const QColor Grey(0xE0, 0xE0, 0xE0);
const QColor ButtonFace(0x00, 0xC0, 0xC0);

// The on-screen keyboard: the top row's letters where they have always been
// (the b one pixel to the right), the bottom row as on every other keyboard,
// the punctuation and the command keys.
QList<KeyboardKey> nameKeys()
{
    // One font is shared by the apostrophe, the hyphen and the two cursor keys.
    const QFont punctuation = comicFont(20.25, true);
    // The top row steps about 39 pixels from x 0; the second row, at y 35, puts the hyphen and the
    // cursor keys under the apostrophe, space and delete columns.
    QList<KeyboardKey> keys = {
        {'a', 0, 0}, {'b', 40, 0}, {'c', 78, 0}, {'d', 117, 0}, {'e', 156, 0}, {'f', 195, 0},
        {'g', 234, 0}, {'h', 273, 0}, {'i', 312, 0}, {'j', 351, 0}, {'k', 390, 0}, {'l', 429, 0},
        {'m', 468, 0},
        {'\'', 507, 0, "'", "apostrophe", punctuation},
        {' ', 546, 0, "", "space", comicFont(12)},
        {DeleteKey, 585, 0, u"←"_qs, "delete", fontOf("Verdana", 9.75)},
        {EnterKey, 624, 0, u"↵"_qs, "Enter", fontOf("Verdana", 24, true), 47, 70},
        {'-', 507, 35, "-", "hyphen", punctuation},
        {CursorLeftKey, 546, 35, "<", "Move cursor left", punctuation},
        {CursorRightKey, 585, 35, ">", "Move cursor right", punctuation},
    };
    // Skipping the first 13 entries drops a to m, which the top row above already places.
    keys.append(letterRows('a').mid(13));  // n to z, as on every keyboard
    return keys;
}

// This is the opposite of keyCode: 0 means no key and gives an empty string, and 65 gives "A".
QString keyText(int code)
{
    return code ? QString(QChar(code)) : QString();
}

// Only the first UTF-16 unit counts, since a key box holds at most one character; an empty box
// gives 0.
int keyCode(const QString& text)
{
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// With a selection, start is where the selection begins and the third value is its length, so an
// on-screen key or a typed name character replaces the selection; without one, start is the
// cursor.
BoxText boxTextOf(const QLineEdit& box)
{
    if (box.hasSelectedText())
        return {box.text(), box.selectionStart(), static_cast<int>(box.selectedText().size())};
    return {box.text(), box.cursorPosition()};
}

}  // namespace

// Timer2 calls Timer2Tick 20 ms after it is started. buildKeyboard must come after buildControls
// because the keyboard is placed in Background.
GetNames::GetNames(App& app) : Timer2(app.clock(), 20, [this] { Timer2Tick(); }), app_(app)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundColour(this, Grey);
    setFont(comicFont(12));
    buildControls();
    buildKeyboard();
    placeInMiddle(*this, OuterWidth, FirstHeight);
}

void GetNames::buildControls()
{
    // Background is offset by Border on each side so the raised edge that paintEvent draws on the
    // dialog itself stays visible.
    Background = new QWidget(this);
    Background->move(Border, Border);
    setBackgroundColour(Background, Grey);

    Frame1 = new QGroupBox(Background);
    Frame1->setGeometry(8, 8, 145, 89);
    Option1 = new QRadioButton(" 1 jugador", Frame1);
    Option1->setGeometry(16, 16, 97, 25);
    Option1->setToolTip(" 1 player ");
    Option2 = new QRadioButton(" 2 jugadores", Frame1);
    Option2->setGeometry(16, 48, 121, 25);
    Option2->setToolTip(" 2 players ");
    // toggled fires for the button turned off as well as the one turned on; only the newly checked
    // option acts.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2Click(); });

    const QFont font = comicFont(12);
    Label1 = makeLabel(Background, u"¿Primer jugador?"_qs, 248, 20, 129, 25, font);
    Label1->setToolTip(" Name of first player? ");
    Label3 = makeLabel(Background, u"¿Tecla?"_qs, 316, 60, 65, 25, font);
    Label3->setToolTip(" Choose a key ");
    Label2 = makeLabel(Background, u"¿Segundo jugador?"_qs, 240, 100, 145, 25, font);
    Label2->setToolTip(" Name of second player? ");
    Label4 = makeLabel(Background, u"¿Tecla?"_qs, 316, 140, 65, 25, font);
    Label4->setToolTip(" Choose a key ");

    // The order is name A, name B, key A, key B, matching the indices typeText, boxChanged and
    // TextBox use.
    const QRect boxPlaces[4] = {{384, 16, 289, 33}, {384, 96, 289, 33}, {384, 56, 41, 33}, {384, 136, 41, 33}};
    for (int i = 0; i < 4; ++i) {
        auto* box = new TypingBox(Background, [this, i](const QString& text) { typeText(i, text); });
        box->setGeometry(boxPlaces[i]);
        box->setFont(font);
        const bool keyBox = i >= 2;
        box->setMaxLength(keyBox ? 1 : MaxNameLength);
        if (keyBox)
            box->setAlignment(Qt::AlignCenter);
        // The filter records which box has the focus and catches Enter before the box sees it.
        box->installEventFilter(this);
        // textChanged also fires for setText and clear, so fillBoxes and the option clicks keep
        // the Entered fields up to date through boxChanged.
        connect(box, &QLineEdit::textChanged, this, [this, i] { boxChanged(i); });
        TextBox[i] = box;
    }
    // Tab follows the order in which the boxes are filled in.
    setTabOrder(TextBox[0], TextBox[2]);
    setTabOrder(TextBox[2], TextBox[1]);
    setTabOrder(TextBox[1], TextBox[3]);

    Command3 = makeFlatButton(Background, "Teclado", ButtonFace, 16, 128, 89, 33, font);
    Command3->setToolTip(" Keyboard ");
    Command1 = makeFlatButton(Background, "OK", ButtonFace, 472, 136, 81, 33, font);
    Command2 = makeFlatButton(Background, "Cancel", ButtonFace, 576, 136, 81, 33, font);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
}

void GetNames::buildKeyboard()
{
    // The keyboard starts at y 176, below the first height of 173, and stays hidden until
    // unfoldKeyboard shows it.
    Picture2 = new OnScreenKeyboard(nameKeys(), Grey, Background);
    Picture2->setGeometry(8, 176, 683, 72);
    Picture2->hide();
    connect(Picture2, &OnScreenKeyboard::keyClicked, this, [this](int key) { LetterClick(key); });
}

void GetNames::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // This keeps Background filling the space inside the border as the height changes between 173,
    // 259 and 180.
    Background->resize(width() - 2 * Border, height() - 2 * Border);
}

void GetNames::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Passing false draws the panel raised rather than sunken, over the Border pixels that
    // Background leaves uncovered.
    qDrawWinPanel(&painter, rect(), palette(), false);
}

bool GetNames::keysNeeded() const
{
    // This reads the current game each time, so it follows a game change between openings.
    return needsKeys(app_.state().CurrentGame);
}

bool GetNames::twoPlayers() const
{
    return app_.state().TwoPlayers;
}

void GetNames::showKeyBoxes(bool shown)
{
    Label3->setVisible(shown);
    Label4->setVisible(shown);
    TextBox[2]->setVisible(shown);
    TextBox[3]->setVisible(shown);
}

void GetNames::prepareForOpening()
{
    showKeyBoxes(keysNeeded());
    // "OK" stays disabled until UpdateOkButton runs at the end of Timer2Tick.
    Command1->setEnabled(false);
    if (app_.state().PlayerAName.isEmpty())
        TextBox[0]->clear();
}

// The opening: the boxes, the option and the keyboard as the shared state has them.
void GetNames::Timer2Tick()
{
    // Stopping first makes the timer fire only once per opening.
    Timer2.stop();
    // With -1, LetterClick ignores on-screen keys until a box reports that it has the focus.
    FocusedBox = -1;
    showKeyBoxes(keysNeeded());
    fillBoxes();
    focusFirstEmptyBox();
    // Selecting the option that was not selected acts as a click on it.
    (twoPlayers() ? Option2 : Option1)->setChecked(true);

    // The keyboard shows exactly when ShowKeyboard asks for it: the options
    // dialog may have changed it since the set-up was last open.
    const bool shown = app_.state().ShowKeyboard;
    // The keyboard is folded when ShowKeyboard is false and the window is at 259, which shrinks it
    // to 180; at 173 or 180 only the button's caption is reset.
    if (shown || height() == UnfoldedHeight)
        unfoldKeyboard(shown);
    else
        Command3->setText("Teclado");
    Command3->setToolTip(shown ? " Hide keyboard " : " Show keyboard ");
    // By now fillBoxes has set the Entered fields through textChanged, so the button reflects the
    // refilled boxes.
    UpdateOkButton();
}

void GetNames::fillBoxes()
{
    // The keys come from a confirmed set-up and cannot clash; what the boxes
    // held before must not make them look as if they did.
    const QScopedValueRollback<bool> refilling(refilling_, true);
    // The rollback turns refilling_ off again when this function returns.
    const SharedState& state = app_.state();
    TextBox[0]->setText(state.PlayerAName);
    // With one player, box 1 shows ComputerName, so EnteredNameB becomes that name through
    // boxChanged.
    TextBox[1]->setText(state.TwoPlayers ? state.PlayerBName : ComputerName);
    TextBox[2]->setText(keyText(state.PlayerAKey));
    TextBox[3]->setText(state.TwoPlayers ? keyText(state.PlayerBKey) : QStringLiteral("?"));
    if (!state.TwoPlayers)
        TextBox[1]->setToolTip("Computer");
}

// This checks name A, key A, name B, key B in turn and skips the key boxes when the game needs no
// keys. If every box is filled, the focus goes to name A.
void GetNames::focusFirstEmptyBox()
{
    const bool keys = keysNeeded();
    for (int box : {0, 2, 1, 3}) {
        if ((box < 2 || keys) && TextBox[box]->text().isEmpty()) {
            TextBox[box]->setFocus();
            return;
        }
    }
    TextBox[0]->setFocus();
}

void GetNames::Option1Click()
{
    // Setting the text fires boxChanged, so EnteredNameB becomes ComputerName and EnteredKeyB
    // becomes the code of "?".
    app_.state().TwoPlayers = false;
    TextBox[1]->setText(ComputerName);
    TextBox[1]->setToolTip("Computer");
    TextBox[1]->setEnabled(false);
    TextBox[3]->setText("?");
    TextBox[3]->setEnabled(false);
    focusAfterOption(Command1);
}

void GetNames::Option2Click()
{
    // Clearing the boxes sets EnteredNameB to empty and EnteredKeyB to 0 through boxChanged, so
    // "OK" waits for player B.
    app_.state().TwoPlayers = true;
    TextBox[1]->clear();
    TextBox[1]->setEnabled(true);
    TextBox[3]->clear();
    TextBox[3]->setEnabled(true);
    focusAfterOption(TextBox[1]);
}

void GetNames::focusAfterOption(QWidget* otherwise)
{
    // A missing name A comes first, then a missing key A when keys are needed; only then does the
    // given widget get the focus.
    if (TextBox[0]->text().isEmpty())
        TextBox[0]->setFocus();
    else if (keysNeeded() && TextBox[2]->text().isEmpty())
        TextBox[2]->setFocus();
    else
        otherwise->setFocus();
}

void GetNames::boxChanged(int box)
{
    switch (box) {
    case 0:
        EnteredNameA = TextBox[0]->text();
        break;
    case 1:
        EnteredNameB = TextBox[1]->text();
        break;
    case 2:
        // The check runs before the code is read. A refused key clears the box, which fires
        // textChanged again, so the code read next is 0.
        refuseTakenKey(2);
        EnteredKeyA = keyCode(TextBox[2]->text());
        break;
    case 3:
        refuseTakenKey(3);
        EnteredKeyB = keyCode(TextBox[3]->text());
        break;
    }
    UpdateOkButton();
}

void GetNames::refuseTakenKey(int box)
{
    const int otherKeyBox = box == 2 ? 3 : 2;
    // While the boxes are being refilled from a confirmed set-up, no clash is reported.
    if (refilling_ || !keysClash(TextBox[box]->text(), TextBox[otherKeyBox]->text()))
        return;
    const SharedState& state = app_.state();
    // The message gets the other player's confirmed name and the name now in that player's box.
    const QString& otherConfirmed = box == 2 ? state.PlayerBName : state.PlayerAName;
    const QString otherInBox = TextBox[box == 2 ? 1 : 0]->text();
    app_.tell(keyClashMessage(otherConfirmed, otherInBox));
    // The clear fires textChanged again, so boxChanged runs for the empty box before the outer
    // call continues.
    TextBox[box]->clear();
}

bool GetNames::eventFilter(QObject* watched, QEvent* event)
{
    // Objects other than the four boxes go on to QDialog's own filter.
    const auto found = std::find(TextBox.begin(), TextBox.end(), watched);
    if (found == TextBox.end())
        return QDialog::eventFilter(watched, event);
    const int box = static_cast<int>(found - TextBox.begin());
    // Focus-in is recorded but not consumed, so the box still takes the focus normally.
    if (event->type() == QEvent::FocusIn)
        FocusedBox = box;
    else if (event->type() == QEvent::KeyPress)
        return keyTyped(box, static_cast<const QKeyEvent&>(*event));
    return false;
}

// A key of the computer's keyboard in a box; true when it was dealt with here
// and the box must not see it.
bool GetNames::keyTyped(int box, const QKeyEvent& key)
{
    // Return and keypad Enter both lead to the move chosen by enterOnKeyboard. Returning true
    // keeps the box from handling the key itself.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        follow(enterOnKeyboard(box, keysNeeded(), twoPlayers(), Command1->isEnabled()));
        return true;
    }
    // The box hands typed text to typeText; keys that type nothing
    // (Backspace, Delete, the arrows, Escape, shortcuts) keep their usual
    // meaning.
    return false;
}

// Typed, pasted or composed with a dead key: each character as the box's
// rules take it.
void GetNames::typeText(int box, const QString& text)
{
    QLineEdit* target = TextBox[box];
    for (QChar typed : text) {
        // Control characters in pasted or composed text are dropped one by one; the rest still
        // goes in.
        if (!typed.isPrint())
            continue;
        if (box < 2) {
            const BoxText now = boxTextOf(*target);
            // The name rule sees only the text before the cursor or selection; for "ana" with the
            // cursor at 3 it gets "ana". insert replaces any selection and respects the box's
            // maximum length.
            target->insert(typedNameCharacter(now.text.left(now.start), typed));
        } else if (const std::optional<QChar> snapKey = typedKeyCharacter(typed)) {
            target->insert(*snapKey);
        } else {
            // A character the key box refuses only beeps; the next characters are still tried.
            app_.sound().beep();
        }
    }
}

void GetNames::Command3Click()
{
    // The current height decides the toggle: at 173 or 180 the keyboard unfolds, and at 259 it
    // folds.
    const bool unfold = height() != UnfoldedHeight;
    unfoldKeyboard(unfold);
    Command3->setToolTip(unfold ? " Hide Keyborad " : " Show Keyboard ");
    // Focus returns to the box used last, unless that was box 0, none, or a disabled box such as
    // the computer's name; in those cases box 0 gets it.
    const bool backToLast = FocusedBox >= 1 && TextBox[FocusedBox]->isEnabled();
    TextBox[backToLast ? FocusedBox : 0]->setFocus();
}

void GetNames::unfoldKeyboard(bool unfold)
{
    resize(OuterWidth, unfold ? UnfoldedHeight : FoldedHeight);
    Picture2->setVisible(unfold);
    // Storing the choice lets the next opening show or hide the keyboard the same way.
    app_.state().ShowKeyboard = unfold;
    Command3->setText(unfold ? "Ocultar" : "Teclado");
}

void GetNames::LetterClick(int key)
{
    if (FocusedBox == -1)
        return;
    // Enter is handled even in a disabled box, because it only moves the focus, confirms or beeps.
    if (key == EnterKey) {
        follow(enterOnScreen(FocusedBox, keysNeeded(), twoPlayers(), Command1->isEnabled()));
        return;
    }
    // The computer's name box is disabled: nothing types into it.
    QLineEdit* box = TextBox[FocusedBox];
    if (!box->isEnabled())
        return;
    const BoxText before = boxTextOf(*box);
    // The last argument tells pressOnScreenKey that the focused box is a key box.
    const BoxText after = pressOnScreenKey(before, key, FocusedBox >= 2);
    if (after != before) {
        // setText fires boxChanged, so key clashes and the "OK" button are checked here as they
        // are for typing.
        box->setText(after.text);
        box->setCursorPosition(after.start);
    }
    // Clicking the keyboard does not leave the focus elsewhere; it goes back to the box so typing
    // can go on there.
    box->setFocus();
}

void GetNames::follow(const EnterMove& move)
{
    switch (move.kind) {
    case EnterMove::Confirm:
        Command1Click();
        break;
    case EnterMove::Focus:
        TextBox[move.box]->setFocus();
        break;
    case EnterMove::Beep:
        app_.sound().beep();
        break;
    case EnterMove::Nothing:
        break;
    }
}

void GetNames::UpdateOkButton()
{
    // The key boxes are read directly, so "?" in player B's box counts as that player's key here.
    Command1->setEnabled(okAllowed(keysNeeded(), EnteredNameA, EnteredNameB, TextBox[2]->text(),
                                   TextBox[3]->text()));
}

void GetNames::Command1Click()
{
    // Only here do the typed names and keys reach the shared state. KeysConfirmed is set only for
    // a game that needs keys.
    SharedState& state = app_.state();
    state.PlayerAName = EnteredNameA;
    state.PlayerBName = EnteredNameB;
    state.PlayerAKey = EnteredKeyA;
    state.PlayerBKey = EnteredKeyB;
    state.NamesConfirmed = true;
    if (keysNeeded())
        state.KeysConfirmed = true;
    // The dialog is hidden, not accepted, so the caller learns the outcome from the shared state.
    hide();
}

void GetNames::Command2Click()
{
    // The window hides in every case; the shared state decides whether the players are kept.
    hide();
    SharedState& state = app_.state();
    if (cancelKeepsPlayers(state, Command1->isEnabled()))
        return;
    // Cancelling changes no names or keys; it only raises this flag.
    state.PlayersCancelled = true;  // the game takes its players' window back to the menu
}

void GetNames::reject()
{
    // QDialog::reject is not called, so closing is just the hide in Command2Click.
    Command2Click();
}
