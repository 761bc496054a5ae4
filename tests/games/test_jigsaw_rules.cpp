// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Rompecabezas" and its twelve pieces.
#include "games/jigsaw/JigsawPieces.h"
#include "games/jigsaw/JigsawRules.h"
#include "support/Doubles.h"

#include <QTest>

// Registers EditKey with Qt's meta-type system so its values can be held in a QVariant.
Q_DECLARE_METATYPE(EditKey)

class TestJigsawRules : public QObject {
    Q_OBJECT
private slots:
    void coversHideEveryPixelOnce();
    void outlinesFollowThePieces();
    void layersKeepTheirPixels_data();
    void layersKeepTheirPixels();
    void openingBox_data();
    void openingBox();
    void typing_data();
    void typing();
    void wrongAnswerKeepsTheRightLetters();
    void openingPiecesAreDistinctAndNotInTheMiddle();
    void laterPiecesAreStillCovered();
    void verdict_data();
    void verdict();
};

namespace {

// The layer's pixel at x, y of the picture's device pixels; transparent
// outside the layer.
QRgb pixelAt(const PieceLayer& layer, int x, int y)
{
    // Moves the picture coordinate into the layer's own image by subtracting the layer's offset: a
    // layer at 100,50 answers for picture pixel 120,60 with its image pixel 20,10.
    const QPoint p = QPoint(x, y) - layer.at;
    // A point outside the layer's image reads as fully transparent, so covers() is false there
    // instead of reading past the image.
    return layer.image.rect().contains(p) ? layer.image.pixel(p) : qRgba(0, 0, 0, 0);
}

// Any alpha above zero counts as covered, so a faint edge pixel counts as much as a solid one.
bool covers(const PieceLayer& layer, int x, int y) { return qAlpha(pixelAt(layer, x, y)) != 0; }
// This overload reads the image directly, so x, y must lie inside it.
bool covers(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) != 0; }

}  // namespace

// Every pixel of the picture lies under exactly one cover, and no piece
// leaves its box. A piece is no rectangle: its knobs and blanks leave part of
// its box to the neighbours.
void TestJigsawRules::coversHideEveryPixelOnce()
{
    const JigsawImages& images = jigsawImages();
    // One pixel count per piece, zeroed, added up over the whole picture for the area check below.
    int area[PieceCount] = {};
    for (int y = 0; y < JigsawPictureSize.height(); ++y) {
        for (int x = 0; x < JigsawPictureSize.width(); ++x) {
            // Counts how many covers lie on this pixel; 0 would be a gap and 2 an overlap.
            int under = 0;
            for (int i = 0; i < PieceCount; ++i) {
                if (!covers(images.covers[i], x, y))
                    continue;
                ++under;
                ++area[i];
                QVERIFY2(pieceBounds(i).contains(x, y), qPrintable(QString("piece %1 at %2,%3").arg(i).arg(x).arg(y)));
                // A covered pixel must carry exactly the cover colour, so no blended or
                // part-coloured edge pixels are allowed.
                QCOMPARE(pixelAt(images.covers[i], x, y), CoverColour.rgb());
            }
            QVERIFY2(under == 1, qPrintable(QString("%1 covers at %2,%3").arg(under).arg(x).arg(y)));
        }
    }
    for (int i = 0; i < PieceCount; ++i) {
        const QRect box = pieceBounds(i);
        // Multiplying before dividing keeps the integer limit exact: a 100 by 80 box allows at
        // most 7199 covered pixels, so the cut-away knobs and blanks must take more than a tenth
        // of the box.
        QVERIFY2(area[i] < box.width() * box.height() * 9 / 10, qPrintable(QString("piece %1").arg(i)));
    }
}

// A piece's outline runs round its edge, one pixel wide, inside the piece;
// the jigsaw draws the line of every cut once.
void TestJigsawRules::outlinesFollowThePieces()
{
    const JigsawImages& images = jigsawImages();
    for (int i = 0; i < PieceCount; ++i) {
        int inside = 0;
        for (int y = 0; y < JigsawPictureSize.height(); ++y)
            for (int x = 0; x < JigsawPictureSize.width(); ++x)
                if (covers(images.outlines[i], x, y)) {
                    // Each outline pixel must also lie under the same piece's cover, which keeps
                    // the line inside the piece.
                    QVERIFY(covers(images.covers[i], x, y));
                    // Outline pixels are opaque black, with no grey.
                    QCOMPARE(pixelAt(images.outlines[i], x, y), qRgb(0, 0, 0));
                    ++inside;
                }
        // The bound simplifies to width plus height: an 80 by 60 box needs more than 140 outline
        // pixels, half a plain rectangle's perimeter.
        QVERIFY(inside > 2 * (pieceBounds(i).width() + pieceBounds(i).height()) / 2);
    }
    // Across the middle of each cut between columns 0 and 1 there is one line.
    for (int y : {10, 100, 170}) {
        int lines = 0;
        // The scanned stretch x 40 to 89 crosses only the cut between columns 0 and 1, so one lit
        // pixel means the shared edge is drawn once and one pixel wide.
        for (int x = 40; x < 90; ++x)
            lines += covers(images.jigsaw, x, y) ? 1 : 0;
        QCOMPARE(lines, 1);
    }
}

void TestJigsawRules::layersKeepTheirPixels_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    // The fractional scale is where device pixels must be rounded, so it gets a fixture of its
    // own.
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The layers at each scale, pixel for pixel as the jigsaw has always drawn
// them. The fixture holds, for each device pixel, the piece that covers it
// (red; 255 for none), whether that piece's outline is drawn there (green)
// and whether the jigsaw's lines are (blue).
void TestJigsawRules::layersKeepTheirPixels()
{
    QFETCH(double, scale);
    // The fixture's name uses the scale times ten as a whole number: 1.0, 1.5 and 2.0 read the
    // files ending 10, 15 and 20.
    const QImage expected(QString(JIGSAW_FIXTURES "/jigsaw-layers-%1.png").arg(int(scale * 10)));
    // A missing fixture fails here, before its null size is compared.
    QVERIFY(!expected.isNull());
    const JigsawImages images = jigsawImagesAt(scale);
    QCOMPARE(images.jigsaw.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // 255 stands for no piece; if two covers overlapped, the higher index would win, but
            // the first test rules overlaps out.
            int piece = 255;
            int outline = 0;
            for (int i = 0; i < PieceCount; ++i) {
                if (covers(images.covers[i], x, y))
                    piece = i;
                if (covers(images.outlines[i], x, y))
                    outline = 255;
            }
            // Packs piece, outline and jigsaw line into one RGB value in the fixture's encoding,
            // so each pixel needs a single comparison.
            const QRgb seen = qRgb(piece, outline, covers(images.jigsaw, x, y) ? 255 : 0);
            // Stops at the first mismatched pixel and shows both values in hex, instead of
            // reporting every pixel after it.
            if (seen != expected.pixel(x, y))
                QFAIL(qPrintable(QString("at %1,%2: %3 for %4").arg(x).arg(y).arg(seen, 0, 16).arg(expected.pixel(x, y), 0, 16)));
        }
}

void TestJigsawRules::openingBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // Only the lower-case articles el, la, un, una, unos and unas are written out; the caret goes
    // just past the article's space, index 3 here.
    QTest::newRow("el") << "el sombrero" << "el ????????" << 3;
    QTest::newRow("la, accents") << "la canción" << "la ???????" << 3;
    QTest::newRow("un") << "un ñu" << "un ??" << 3;
    QTest::newRow("una") << "una taza" << "una ????" << 4;
    QTest::newRow("unos") << "unos guantes" << "unos ???????" << 5;
    QTest::newRow("unas") << "unas gafas" << "unas ?????" << 5;
    // "los" is left hidden like any other word.
    QTest::newRow("los: no article") << "los ojos" << "??? ????" << 0;
    // An article in capitals is not recognised, so the whole answer is hidden and the caret starts
    // at 0.
    QTest::newRow("capitals: no article") << "EL SOMBRERO" << "?? ????????" << 0;
    QTest::newRow("signs stay") << "el arco-iris d'Ana 2" << "el ????" "-???? ?'??? 2" << 3;
    // An article counts only as a whole word followed by a space, so "elefante" is hidden
    // entirely.
    QTest::newRow("word starting el") << "elefante" << "????????" << 0;
}

void TestJigsawRules::openingBox()
{
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(int, caret);
    // The braced AnswerBox sits in parentheses because the comma inside it would otherwise split
    // the macro's arguments.
    QCOMPARE(openingAnswerBox(answer), (AnswerBox{text, caret}));
}

// Each row: the answer, the box (its text with "|" at the caret), what is
// done (a character, or a key or button by name), the box after it, and
// whether it beeps.
void TestJigsawRules::typing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("beep");

    QTest::newRow("letter overwrites") << "el sol" << "el |???" << "s" << "el s|??" << false;
    QTest::newRow("wrong letter too") << "el sol" << "el |???" << "x" << "el x|??" << false;
    // The letter takes its case from the answer's letter at the caret, not from the key pressed.
    QTest::newRow("letter takes the word's case") << "EL SOL" << "|?? ???" << "e" << "E|? ???" << false;
    QTest::newRow("capital made small") << "el sol" << "|?? ???" << "E" << "e|? ???" << false;
    QTest::newRow("accent typed as is") << "la canción" << "la canci|?n" << "ó" << "la canció|n" << false;
    // Typed on the keyboard in capitals, an accented letter or ñ takes the
    // capital form too, and a capital one the small form.
    QTest::newRow("accent takes the capital") << "EL DÍA" << "EL D|?A" << "í" << "EL DÍ|A" << false;
    QTest::newRow("ñ takes the capital") << "EL NIÑO" << "EL NI|?O" << "ñ" << "EL NIÑ|O" << false;
    QTest::newRow("capital accent made small") << "el día" << "el d|?a" << "Í" << "el dí|a" << false;
    // A letter where the word has a blank or a hyphen goes on to the next
    // letter, as after the article written out.
    QTest::newRow("letter over a space") << "el sol" << "el| ???" << "s" << "el s|??" << false;
    QTest::newRow("letter over a hyphen") << "ping-pong" << "ping|-????" << "p" << "ping-p|???" << false;
    // With no letter left after the sign, only the caret moves and the typed letter is dropped.
    QTest::newRow("letter after the last") << "sol!" << "sol|!" << "x" << "sol!|" << false;
    QTest::newRow("the space itself") << "el sol" << "el| ???" << " " << "el |???" << false;
    // A space where the answer has a letter changes nothing and beeps.
    QTest::newRow("space at a letter beeps") << "el sol" << "el |???" << " " << "el |???" << true;
    QTest::newRow("digit beeps") << "el sol" << "el |???" << "1" << "el |???" << true;
    QTest::newRow("hyphen where the word has one") << "el arco-iris" << "el arco|-????" << "-" << "el arco-|????" << false;
    QTest::newRow("nothing past the end") << "el sol" << "el sol|" << "l" << "el sol|" << false;
    // Past the end, a character that would beep elsewhere is ignored without a sound, unlike
    // Delete at the end.
    QTest::newRow("no beep past the end") << "el sol" << "el sol|" << "1" << "el sol|" << false;

    QTest::newRow("backspace at the start") << "el sol" << "|el sol" << "Backspace" << "|el sol" << true;
    QTest::newRow("backspace after a letter") << "el sol" << "el so|?" << "Backspace" << "el s|??" << false;
    QTest::newRow("backspace after a space") << "el sol" << "el |sol" << "Backspace" << "el| sol" << false;
    // Backspace at the end blanks the last letter and moves the caret back over it.
    QTest::newRow("backspace at the end") << "el sol" << "el sol|" << "Backspace" << "el so|?" << false;
    QTest::newRow("delete at a letter") << "el sol" << "el |sol" << "Delete" << "el ?|ol" << false;
    QTest::newRow("delete at a space") << "el sol" << "el| sol" << "Delete" << "el |sol" << false;
    // Delete on a sign puts "?" in its place and steps past it, while on a space it only moves the
    // caret.
    QTest::newRow("delete at the start") << "¡hola!" << "|¡hola!" << "Delete" << "?|hola!" << false;
    QTest::newRow("delete at the end") << "el sol" << "el sol|" << "Delete" << "el sol|" << true;
    QTest::newRow("home") << "el sol" << "el s|ol" << "Home" << "|el sol" << false;
    QTest::newRow("end") << "el sol" << "el s|ol" << "End" << "el sol|" << false;
    QTest::newRow("left stops at the start") << "el sol" << "|el sol" << "Left" << "|el sol" << false;
    QTest::newRow("right stops at the end") << "el sol" << "el sol|" << "Right" << "el sol|" << false;

    // A letter button, like a typed letter, takes the case of the answer's letter.
    QTest::newRow("button S, small word") << "el sol" << "el |???" << "Letter S" << "el s|??" << false;
    QTest::newRow("button S, capital word") << "EL SOL" << "EL |???" << "Letter S" << "EL S|??" << false;
    QTest::newRow("button over a space") << "LA PATA" << "LA| ????" << "Letter P" << "LA P|???" << false;
    QTest::newRow("button at the end") << "el sol" << "el sol|" << "Letter S" << "el sol|" << false;
    // 243 is the code point of "ó".
    QTest::newRow("button ó, small word") << "la canción" << "la canci|?n" << "Char 243" << "la canció|n" << false;
    QTest::newRow("button ó, capital word") << "LA CANCIÓN" << "LA CANCI|?N" << "Char 243" << "LA CANCIÓ|N" << false;
    // An accent button at an upper-case letter puts the capital form.
    QTest::newRow("button ó, capital accented") << "ÓPERA" << "|?????" << "Char 243" << "Ó|????" << false;
    QTest::newRow("button ó over a space") << "el sol" << "el| ???" << "Char 243" << "el ó|??" << false;
    QTest::newRow("button ó at the end") << "el sol" << "el sol|" << "Char 243" << "el sol|" << false;

    // A box of another length than the answer (a paste once made one) or a
    // caret beyond it is fitted to the answer first.
    QTest::newRow("backspace after a paste") << "el sol" << "el solxyzw|" << "Backspace" << "el so|?" << false;
    // After fitting, the caret stands at the end, so Delete beeps and the pasted tail is gone.
    QTest::newRow("delete in a pasted tail") << "el sol" << "el solxy|zw" << "Delete" << "el sol|" << true;
    // A short box is padded with "?" up to the answer's length before the letter is placed.
    QTest::newRow("letter in a short box") << "el sol" << "el|" << "s" << "el s|??" << false;
    QTest::newRow("button in a short box") << "el sol" << "el |" << "Letter S" << "el s|??" << false;
    QTest::newRow("accent in an empty box") << "ópera" << "|" << "Char 243" << "ó|????" << false;
    // With an empty answer the box becomes empty and the caret goes to 0.
    QTest::newRow("everything in an empty answer") << "" << "xy|" << "Backspace" << "|" << true;
}

void TestJigsawRules::typing()
{
    QFETCH(QString, answer);
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, after);
    QFETCH(bool, beep);
    const auto boxOf = [](const QString& shown) {
        const int caret = shown.indexOf(u'|');
        return AnswerBox{QString(shown).remove(caret, 1), static_cast<int>(caret)};
    };
    const AnswerBox box = boxOf(before);
    // A single space as the action splits into two empty words, so it matches no button or key
    // name and reaches typeCharacter as " ".
    const QStringList words = action.split(u' ');
    const std::map<QString, EditKey> editKeys = {
        {"Home", EditKey::Home}, {"End", EditKey::End}, {"Left", EditKey::Left},
        {"Right", EditKey::Right}, {"Backspace", EditKey::Backspace}, {"Delete", EditKey::Delete},
    };
    Typed typed;
    // Button names are tried before the edit keys, and anything left over is a single typed
    // character.
    if (words[0] == "Letter")
        typed = pressLetterButton(box, answer, words[1][0].unicode());
    else if (words[0] == "Char")
        typed = pressAccentButton(box, answer, words[1].toInt());
    else if (editKeys.count(action))
        typed = pressEditKey(box, answer, editKeys.at(action));
    else
        typed = typeCharacter(box, answer, action[0]);
    // The expected box is rebuilt the same way, and the beep is compared together with it.
    QCOMPARE(typed, (Typed{boxOf(after), beep}));
}

void TestJigsawRules::wrongAnswerKeepsTheRightLetters()
{
    // Only the mismatched "a" is hidden again; the letters in the right places stay.
    QCOMPARE(keptLetters("el sal", "el sol"), QString("el s?l"));
    // A match is case-sensitive, so every letter in capitals counts as wrong, the article
    // included.
    QCOMPARE(keptLetters("EL SOL", "el sol"), QString("?? ???"));
    // Signs of the word show even where something else stood.
    QCOMPARE(keptLetters("?la?cuna", "la-cuna"), QString("??" "-????"));
    // The index of the first "?", here 4.
    QCOMPARE(firstUnknown("el s?l"), 4);
    // With no "?" left, the result is 0.
    QCOMPARE(firstUnknown("el sol"), 0);
}

void TestJigsawRules::openingPiecesAreDistinctAndNotInTheMiddle()
{
    ScriptedRandom random;
    // 5 and 6 are drawn again, so is the first piece a second time.
    random.script = {5.5 / 12, 6.5 / 12, 0.5 / 12, 0.5 / 12, 6.1 / 12, 11.5 / 12};
    // Each value times 12 picks a piece: 5 and 6 are refused, 0 becomes the first, the second 0 is
    // refused as a repeat, 6 is refused again, and 11 becomes the second.
    QCOMPARE(openingPieces(random), std::make_pair(0, 11));
    // All six scripted values were used, so no extra draw was made.
    QVERIFY(random.script.empty());
    // Further runs check, over 200 draws, that the two pieces always differ and are never 5 or 6.
    for (int run = 0; run < 200; ++run) {
        const auto [first, second] = openingPieces(random);
        QVERIFY(first != second);
        for (int piece : {first, second})
            QVERIFY(piece >= 0 && piece < PieceCount && piece != 5 && piece != 6);
    }
}

void TestJigsawRules::laterPiecesAreStillCovered()
{
    ScriptedRandom random;
    std::array<bool, 12> covered{};
    covered[5] = true;
    covered[9] = true;
    random.script = {0.0, 5.2 / 12, 9.9 / 12};
    // 0.0 picks piece 0, which is not covered, so it is drawn again; 5.2/12 picks 5, which is
    // covered.
    QCOMPARE(pieceToOpen(random, covered), 5);
    // 9.9/12 picks the covered piece 9 at the first try.
    QCOMPARE(pieceToOpen(random, covered), 9);
}

void TestJigsawRules::verdict_data()
{
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("puzzle");
    QTest::addColumn<int>("totalBefore");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("lines");  // praise, its tip, result, its tip, effect

    // Points in these rows are 11 minus the attempt: 10 at the first, 8 at the third, 7 at the
    // fourth and 1 at the tenth.
    QTest::newRow("first attempt") << true << 1 << 1 << 0 << 10
        << QStringList{"¡ Bravo !", " Well done! ", "¡ Lo conseguiste a la primera !", " You got it first time! ", "dingdong.wav"};
    QTest::newRow("third attempt") << true << 3 << 2 << 10 << 8
        << QStringList{"¡ Bravo !", " Well done! ", "Lo conseguiste en 3 intentos.", " You got it in 3 guesses. ", "dingdong.wav"};
    QTest::newRow("fourth attempt") << true << 4 << 2 << 10 << 7
        << QStringList{"¡ Bien !", " Good! ", "Lo conseguiste en 4 intentos.", " You got it in 4 guesses. ", "dingdong.wav"};
    // A running total above 80 (75 + 7 = 82) brings "Bravo" even at the fourth attempt.
    QTest::newRow("fourth, total above 80") << true << 4 << 9 << 75 << 7
        << QStringList{"¡ Bravo !", " Well done! ", "Lo conseguiste en 4 intentos.", " You got it in 4 guesses. ", "dingdong.wav"};
    QTest::newRow("tenth attempt") << true << 10 << 5 << 30 << 1
        << QStringList{"¡ Bien !", " Good! ", "Lo conseguiste en 10 intentos.", " You got it in 10 guesses. ", "dingdong.wav"};
    // An unsolved puzzle scores 0 and plays a different sound.
    QTest::newRow("not found") << false << 11 << 3 << 20 << 0
        << QStringList{"¡ Qué pena !", " Too bad ! ", "¡ Inténtolo otra vez !", " Try another one. ", "uhu.wav"};
    // On the tenth puzzle the result line gives the final total, and a total of exactly 80 gets
    // only "Bien" even at the first attempt; at 81 it becomes "Bravo".
    QTest::newRow("last, first attempt, 80") << true << 1 << 10 << 70 << 10
        << QStringList{"¡ Bien !", " Good! ", "Has ganado 80 puntos.", " You scored 80 points. ", "success.wav"};
    QTest::newRow("last, 81") << true << 2 << 10 << 72 << 9
        << QStringList{"¡ Bravo !", " Well done! ", "Has ganado 81 puntos.", " You scored 81 points. ", "success.wav"};
    QTest::newRow("last, all first time") << true << 1 << 10 << 90 << 10
        << QStringList{"¡ Bravo !", " Well done! ", "Has ganado 100 puntos.", " You scored 100 points. ", "success.wav"};
    QTest::newRow("last not found") << false << 11 << 10 << 42 << 0
        << QStringList{"¡ Qué pena !", " Too bad ! ", "Has ganado 42 puntos.", " You scored 42 points. ", "uhu.wav"};
}

void TestJigsawRules::verdict()
{
    QFETCH(bool, solved);
    QFETCH(int, attempt);
    QFETCH(int, puzzle);
    QFETCH(int, totalBefore);
    QFETCH(int, points);
    QFETCH(QStringList, lines);
    QCOMPARE(puzzlePoints(solved, attempt), points);
    // The verdict is given the total after this puzzle's points, for example 70 + 10 = 80.
    const PuzzleVerdict verdict = puzzleVerdict(solved, attempt, puzzle, totalBefore + points);
    // The five fields are listed in the order of the data column, and the braced list is in
    // parentheses because of its commas.
    QCOMPARE((QStringList{verdict.praise, verdict.praiseTip, verdict.result, verdict.resultTip, verdict.effect}), lines);
}

QTEST_GUILESS_MAIN(TestJigsawRules)
#include "test_jigsaw_rules.moc"
