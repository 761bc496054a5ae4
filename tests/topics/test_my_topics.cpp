// SPDX-License-Identifier: GPL-3.0-or-later
// "Mis temas" and its editor driven through the seams: a topic made of nine
// words with pasted pictures and spoken recordings, saved, chosen under
// "Otros" and played; bad input told plainly with nothing lost; the
// one-player games drawing the teacher's topics; a game keeping what it
// loaded while its topic changes.
#include "GameFixture.h"
#include "core/OwnTopics.h"
#include "core/WavDecoder.h"
#include "core/WordSets.h"
#include "games/frame/ClickLabel.h"
#include "games/hangman/Hangman.h"
#include "games/memory/Memory.h"
#include "topics/MyTopics.h"
#include "topics/TopicEditor.h"
#include "widgets/OnScreenKeyboard.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QtEndian>

namespace {

// Nine words, the last with two letters outside ASCII, so typing takes the sendKeyEvent path of
// type() and the saved file must hold non-ASCII letters.
const QStringList FarmWords{"la vaca", "el cerdo", "la oveja", "el caballo", "la gallina",
                            "el pato", "la cabra", "el burro", "el ñandú"};

QColor farmColour(int i)
{
    // Hues step 36 degrees, 0 to 288 for the nine words (word 2 gets hue 72), so each word's
    // picture has its own colour; the round trip through rgb() keeps only the RGB value.
    return QColor(QColor::fromHsv(i * 36, 220, 210).rgb());
}

void copyPicture(const QColor& colour, QSize size = {400, 300})
{
    // The default 400 by 300 is larger than the card, so the saved picture must have been fitted:
    // it is checked later at 250 by 180.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QGuiApplication::clipboard()->setImage(picture);
}

// The person at the editor: one more word, typed, pasted and spoken.
void addWord(TopicEditor& editor, const QString& text, const QColor& colour)
{
    // AddWord leaves the new row current, which is why the row to wait on is read from currentRow
    // after the clicks.
    QTest::mouseClick(editor.AddWord, Qt::LeftButton);
    type(editor.WordBox, text);
    copyPicture(colour);
    QTest::mouseClick(editor.PastePicture, Qt::LeftButton);
    QTest::mouseClick(editor.SpeakButton, Qt::LeftButton);
    const int i = editor.WordList->currentRow();
    // The recording is waited for rather than checked at once, up to 10 s, so Speak may fill it
    // later than the click.
    QTRY_VERIFY_WITH_TIMEOUT(!editor.draft().words[i].recording.isEmpty(), 10000);
}

// What a microphone hears: `ms` of a room's hiss at `hiss`, or of a voice's
// steady tone at `voice` over it.
QByteArray heard(int ms, int hiss, int voice = 0)
{
    // The sample count is rounded down before doubling to bytes: 800 ms gives 17640 samples (35280
    // bytes), 500 ms exactly 11025, 300 ms 6615.
    QByteArray bytes(ms * 22050 / 1000 * 2, '\0');
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
        // (i * 7919) % 13 runs 0 to 12, so the factor is -6 to 6 and the hiss stays within plus or
        // minus `hiss`; for i = 1 and hiss 300, 7919 % 13 = 2 gives -4 and a sample of -200.
        const int noise = hiss * static_cast<int>((i * 7919) % 13 - 6) / 6;
        // The voice flips sign every sample, a tone at half the 22050 Hz rate; 9000 plus a hiss of
        // 300 stays well inside 16 bits.
        qToLittleEndian(static_cast<qint16>((i % 2 ? voice : -voice) + noise), bytes.data() + 2 * i);
    }
    return bytes;
}

// The person at the editor opens the first of "Mis temas" in it.
void editFirstTopic(QDialog& dialog)
{
    // The cast holds only because this responder is queued for the "Mis temas" dialog itself.
    auto& topics = static_cast<MyTopics&>(dialog);
    topics.TopicList->setCurrentRow(0);
    QTest::mouseClick(topics.EditTopic, Qt::LeftButton);
}

}  // namespace

class TestMyTopics : public QObject {
    Q_OBJECT
private slots:
    void init();
    void makesATopicAndPlaysItInAGame();
    void badInputIsToldAndNothingIsLost();
    void handMadeFileGainsItsRecordings();
    void recordsAWordFromTheMicrophone();
    void withoutAMicrophoneRecordIsGreyedWithTheReason();
    void oneKeyStrokeOfAccentsAndOrder();
    void oneplayerGamesDrawTheTeachersTopicsWhenAsked();
    void leavingAOnePlayerGameKeepsTheSetFromOtros();
    void aGameKeepsWhatItLoadedWhileItsTopicChanges();

private:
    // Makes the farm topic through "Mis temas" > "Nuevo".
    void makeFarmTopic(const QString& stem = "granja");
    // The person at the topic chooser: "Otros", then their topic by name.
    void chooseOwnTopic(const QString& stem);
    // Every message box shown is noted and closed.
    void noteMessage()
    {
        // Each call queues one responder, which answers one dialog only; a test calls it once per
        // message it expects, before the step that shows that message.
        t_->modal.respond([this](QDialog& box) {
            messages_ << messageText(box);
            box.hide();
        });
    }
    // Taken from the app each time, so it names the folder set up by the newest TestApp.
    QString topics() const { return t_->app.ownTopicsFolder(); }

    // The fixture lasts for the whole test object, while init gives each test function a fresh
    // TestApp over the fixture's folder.
    GameFixture fixture_;
    std::unique_ptr<TestApp> t_;
    QStringList messages_;
};

void TestMyTopics::init()
{
    // Replacing t_ destroys the previous TestApp, whose destructor fails on any scripted answer
    // left unused.
    t_ = std::make_unique<TestApp>(fixture_.folder());
    messages_.clear();
}

void TestMyTopics::makeFarmTopic(const QString& stem)
{
    // Responders are consumed in the order dialogs appear: this one answers "Mis temas" and
    // presses "Nuevo", whose editor the next one fills.
    t_->modal.respond([](QDialog& dialog) { QTest::mouseClick(static_cast<MyTopics&>(dialog).NewTopic, Qt::LeftButton); });
    t_->modal.respond([this, stem](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        type(editor.NameBox, stem);
        for (int i = 0; i < FarmWords.size(); ++i)
            addWord(editor, FarmWords[i], farmColour(i));
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
        // Save is expected to close the editor; after this responder returns, ScriptedModal::run
        // hides "Mis temas" too if it is still shown.
        QVERIFY(!editor.isVisible());
    });
    // Nothing happens until here: the two responders wait in the queue until this call shows the
    // first dialog.
    t_->app.openMyTopics();
}

void TestMyTopics::chooseOwnTopic(const QString& stem)
{
    // This responder ignores the dialog it is given and works the topic chooser through the app:
    // the "Otros" label, then Command1.
    t_->modal.respond([this](QDialog&) {
        GetWords& chooser = t_->app.getWords();
        QTest::mouseClick(chooser.FileTitle[OtherFilesLabel], Qt::LeftButton);
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    // The list that follows must already offer the stem, so a topic that was not saved fails here
    // instead of being chosen by typed text.
    t_->modal.respond([stem](QDialog& dialog) {
        auto& list = static_cast<QInputDialog&>(dialog);
        QVERIFY(list.comboBoxItems().contains(stem));
        list.setTextValue(stem);
        list.accept();
    });
}

void TestMyTopics::makesATopicAndPlaysItInAGame()
{
    makeFarmTopic();
    QVERIFY(t_->modal.allAnswered());

    // Saved where the loader reads any word file: the words in Windows-1252,
    // a picture fitted to the card and a recording for each.
    const QList<OwnTopic> own = listOwnTopics(topics());
    // One topic, listed from the topics folder as the loader would find any word file.
    QCOMPARE(own.size(), 1);
    QFile wordFile(own[0].wordFile);
    QVERIFY(wordFile.open(QIODevice::ReadOnly));
    // The file ends with the last word followed by CRLF, with the non-ASCII letters as single
    // bytes.
    QVERIFY(wordFile.readAll().endsWith("el \xF1" "and\xFA\r\n"));
    // Every one of the nine words has picture p and recording p; more than 5000 bytes rules out an
    // empty or header-only WAV.
    for (int p = 0; p < 9; ++p) {
        const QImage picture(QStringLiteral("%1/granja/granja%2.jpg").arg(topics()).arg(p));
        QCOMPARE(picture.size(), QSize(250, 180));
        QVERIFY(QFileInfo(QStringLiteral("%1/granja/granja%2.wav").arg(topics()).arg(p)).size() > 5000);
    }
    // "Mis temas" lists it.
    QCOMPARE(t_->app.myTopics().TopicList->count(), 1);
    QCOMPARE(t_->app.myTopics().TopicList->item(0)->text(), QString("granja"));

    // Chosen under "Otros" in "Juego de memoria", it plays like a hand-made word file.
    t_->state().PlayerAName = "Ana";
    t_->state().PlayerBName = ComputerName;
    t_->state().TwoPlayers = false;
    // Queued before openFromMenu because the chooser and the list appear while the game opens.
    chooseOwnTopic("granja");
    openFromMenu(*t_, Game::Memory);
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(t_->state().OwnFiles);
    QCOMPARE(t_->state().TopicStem, QString("granja"));
    QVERIFY(FarmWords.contains(t_->state().Words[0]));
    Memory& memory = t_->app.game<Memory>();
    // played is cleared after Command1, so only what the card click plays is counted below.
    QTest::mouseClick(memory.frame.Command1, Qt::LeftButton);
    t_->player.played.clear();
    QTest::mouseClick(memory.PictureBox[0], Qt::LeftButton);
    QCOMPARE(t_->player.played.size(), 1);
    QVERIFY2(t_->player.played[0].startsWith(topics() + "/granja/granja"), qPrintable(t_->player.played[0]));
    // The card's sound came from the topic's own recording, so the spoken fallback was never used.
    QVERIFY(t_->player.said.isEmpty());
}

void TestMyTopics::badInputIsToldAndNothingIsLost()
{
    makeFarmTopic();
    QTemporaryDir files;
    // Text under a picture and a sound extension, so each is rejected by its content, not its
    // name.
    const QString notPicture = files.filePath("lista.png"), notWav = files.filePath("voz.wav");
    for (const QString& path : {notPicture, notWav}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just some text");
    }
    // Each file choice queues the file dialog's responder; noteMessage is queued right after it to
    // take the message box that follows.
    const auto chooseFile = [this](const QString& path) {
        t_->modal.respond([path](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            files.selectFile(path);
            static_cast<QDialog&>(files).accept();
        });
    };

    t_->modal.respond([](QDialog& dialog) {
        auto& topics = static_cast<MyTopics&>(dialog);
        topics.TopicList->setCurrentRow(0);
        QTest::mouseClick(topics.EditTopic, Qt::LeftButton);
    });
    t_->modal.respond([&, this](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        QCOMPARE(editor.draft().words.size(), 9);
        editor.WordList->setCurrentRow(3);
        // A copy is taken, so the three failed inputs below can be checked against what word 3
        // had.
        const TopicWord before = editor.draft().words[3];

        chooseFile(notPicture);
        noteMessage();
        QTest::mouseClick(editor.ChoosePicture, Qt::LeftButton);
        chooseFile(notWav);
        noteMessage();
        QTest::mouseClick(editor.ChooseWav, Qt::LeftButton);
        // The clipboard holds text and no image, which "Pegar imagen" must refuse.
        QGuiApplication::clipboard()->setText("no picture here");
        noteMessage();
        QTest::mouseClick(editor.PastePicture, Qt::LeftButton);
        // None of the three failures touched word 3's picture or recording.
        QCOMPARE(editor.draft().words[3].jpeg, before.jpeg);
        QCOMPARE(editor.draft().words[3].recording, before.recording);

        // A name with a blank, a built-in topic's stem, a word no word file
        // can hold, a word without a picture: each is told, and the editor
        // stays open with everything in it.
        editor.NameBox->setText("la granja");
        // Seven noteMessage calls before seven saves or choices: messages_ is filled in that order
        // and checked by index below.
        noteMessage();
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
        editor.NameBox->setText("fix");
        noteMessage();
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
        editor.NameBox->setText("granja");
        // setText does not emit textEdited, which only a person's typing does, so it is emitted
        // here to carry the text into the draft.
        editor.WordBox->setText("el perro 🐶");
        editor.WordBox->textEdited(editor.WordBox->text());
        noteMessage();
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
        // A tenth word with no picture; fixing row 3 afterwards leaves that missing picture as the
        // only complaint on the last save.
        QTest::mouseClick(editor.AddWord, Qt::LeftButton);
        type(editor.WordBox, "el gato");
        editor.WordList->setCurrentRow(3);
        editor.WordBox->setText("el perro");
        editor.WordBox->textEdited(editor.WordBox->text());
        noteMessage();
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
        QVERIFY(editor.isVisible());
        // Ten words: the refused saves dropped nothing, the added "el gato" included.
        QCOMPARE(editor.draft().words.size(), 10);
        QTest::mouseClick(editor.CancelButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    QVERIFY(t_->modal.allAnswered());
    // Seven: two files, the clipboard, the name with a blank, the built-in stem, the bad word and
    // the word without a picture, in that order.
    QCOMPARE(messages_.size(), 7);
    QVERIFY(messages_[0].contains("lista.png"));
    QVERIFY(messages_[1].contains("voz.wav"));
    QVERIFY(messages_[2].contains("clipboard"));
    QVERIFY(messages_[3].contains("la granja"));
    QVERIFY(messages_[4].contains("built-in"));
    QVERIFY(messages_[5].contains("el perro 🐶"));
    QVERIFY(messages_[6].contains("el gato"));
    // The topic on disk is as it was.
    QCOMPARE(readUserWordFields(listOwnTopics(topics())[0].wordFile), FarmWords);

    // A second new topic of the same name is refused too.
    t_->modal.respond([](QDialog& dialog) { QTest::mouseClick(static_cast<MyTopics&>(dialog).NewTopic, Qt::LeftButton); });
    // "Granja" differs from the saved "granja" only in case, yet the save is refused as already
    // taken and the folder keeps one topic.
    t_->modal.respond([this](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        type(editor.NameBox, "Granja");
        for (int i = 0; i < 9; ++i) {
            QTest::mouseClick(editor.AddWord, Qt::LeftButton);
            type(editor.WordBox, FarmWords[i]);
            copyPicture(Qt::red);
            QTest::mouseClick(editor.PastePicture, Qt::LeftButton);
        }
        noteMessage();
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
        // After the refused save the editor is still open, so Cancel is what closes it.
        QTest::mouseClick(editor.CancelButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    QVERIFY(messages_.last().contains("already"));
    QCOMPARE(listOwnTopics(topics()).size(), 1);
}

void TestMyTopics::handMadeFileGainsItsRecordings()
{
    QTemporaryDir hand;
    // A hand-made set outside the topics folder: animales.txt and animales0 to animales8.jpg, with
    // no recordings.
    writeUserWordSet(hand.path() + "/", "animales", FarmWords);
    // "Abrir" leads to a file dialog and then to the editor, hence three responders in this order.
    t_->modal.respond([](QDialog& dialog) { QTest::mouseClick(static_cast<MyTopics&>(dialog).OpenFile, Qt::LeftButton); });
    t_->modal.respond([&hand](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        files.selectFile(hand.filePath("animales.txt"));
        static_cast<QDialog&>(files).accept();
    });
    t_->modal.respond([](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        // The editor takes the file's stem as the topic's name.
        QCOMPARE(editor.NameBox->text(), QString("animales"));
        QCOMPARE(editor.draft().words.size(), 9);
        editor.WordList->setCurrentRow(8);
        QCOMPARE(editor.WordBox->text(), QString("el ñandú"));
        QVERIFY(editor.draft().words[8].recording.isEmpty());
        QTest::mouseClick(editor.SpeakButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!editor.draft().words[8].recording.isEmpty(), 10000);
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    QVERIFY(t_->modal.allAnswered());
    // Saving copies the set into the topics folder with its new recording, while the hand-made
    // folder gets no WAV.
    QVERIFY(QFileInfo::exists(topics() + "/animales/animales8.wav"));
    QVERIFY(!QFileInfo::exists(hand.filePath("animales8.wav")));  // the teacher's own file is left as it was
}

void TestMyTopics::recordsAWordFromTheMicrophone()
{
    makeFarmTopic();
    // A reference, so changes to its fields below reach the microphone the editor is using while
    // it runs.
    ScriptedMicrophone& microphone = t_->microphone;
    QString recorded;
    t_->modal.respond(editFirstTopic);
    t_->modal.respond([&, this](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        editor.WordList->setCurrentRow(2);
        const QString spoken = editor.draft().words[2].recording;
        // Waited for, since the button may become usable only after the editor has asked whether
        // there is a microphone.
        QTRY_VERIFY(editor.RecordButton->isEnabled());
        const auto press = [&] { QTest::mouseClick(editor.RecordButton, Qt::LeftButton); };

        // Refused, unplugged mid-word, or nothing but the room heard: each is
        // told, and the word keeps the recording it had.
        microphone.refusal = "The microphone could not be opened (busy).";
        noteMessage();
        press();
        microphone.refusal.clear();
        press();
        // While recording, the button reads "Parar", the meter shows, and the list, Save and Speak
        // are locked.
        QCOMPARE(editor.RecordButton->text(), QString("Parar"));
        QVERIFY(editor.LevelMeter->isVisible());
        QVERIFY(!editor.WordList->isEnabled() && !editor.SaveButton->isEnabled() && !editor.SpeakButton->isEnabled());
        // gone makes lost() true while recording; the 60 ms run on the virtual clock lets the
        // editor's timers notice, giving the second message.
        microphone.gone = true;
        noteMessage();
        t_->clock.advance(60);
        QVERIFY(!microphone.recording());
        QCOMPARE(editor.RecordButton->text(), QString("Grabar"));
        QVERIFY(!editor.LevelMeter->isVisible() && editor.WordList->isEnabled() && editor.SaveButton->isEnabled());
        microphone.gone = false;
        press();
        // Set only after the press that started recording, because start() clears `heard`; 800 ms
        // of hiss alone gives the third message.
        microphone.heard = heard(800, 300);
        noteMessage();
        press();
        // After all three failures word 2 keeps the recording it had.
        QCOMPARE(editor.draft().words[2].recording, spoken);

        // A word said in a humming room: the meter follows it, and it is
        // kept without the room at either end, levelled like the built-in ones.
        press();
        // 300 ms of room, 500 ms of voice, 400 ms of room: 6615 + 11025 + 8820 samples.
        microphone.heard = heard(300, 300) + heard(500, 300, 9000) + heard(400, 300);
        microphone.loudness = 0.5;
        t_->clock.advance(60);
        // A level of 0.5 shows as 50 on the meter.
        QCOMPARE(editor.LevelMeter->value(), 50);
        t_->player.played.clear();
        press();
        recorded = editor.draft().words[2].recording;
        QVERIFY(recorded.startsWith(t_->app.recordingsFolder()));
        // The new file is played once as soon as recording stops, and nothing else is.
        QCOMPARE(t_->player.played, QStringList{recorded});  // heard back at once
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    QVERIFY(t_->modal.allAnswered());
    // Exactly the three failures were told; the good recording gave no message.
    QCOMPARE(messages_.size(), 3);
    QVERIFY(messages_[0].contains("busy"));
    QVERIFY(messages_[1].contains("went away"));
    QVERIFY(messages_[2].contains("Nothing was heard"));

    QFile saved(topics() + "/granja/granja2.wav");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const std::optional<Pcm16> word = decodeWav(saved.readAll());
    QVERIFY(word);
    QCOMPARE(word->sampleRate, 22050);
    // 1103 samples is 50 ms at 22050 Hz (1102.5 rounded up), so 11025 + 2206 = 13231 samples
    // remain: the room at both ends is cut off.
    const int voice = 11025, pad = 1103;  // 500 ms, and 50 ms of silence either side
    QCOMPARE(word->samples.size() / 2, voice + 2 * pad);
    int peak = 0;
    // Two bytes per sample, read as signed little-endian, so the loudest sample of either sign
    // counts.
    for (qsizetype i = 0; i < word->samples.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(qFromLittleEndian<qint16>(word->samples.constData() + i))));
    // 32767 times 10 to the power -1/20 is about 29204, the level the recording was brought to.
    QCOMPARE(peak, 29204);  // -1 dB
}

void TestMyTopics::withoutAMicrophoneRecordIsGreyedWithTheReason()
{
    // Set before the editor opens, so it asks about the microphone already missing.
    t_->microphone.missing = "No microphone was found on this computer.";
    t_->modal.respond([](QDialog& dialog) { QTest::mouseClick(static_cast<MyTopics&>(dialog).NewTopic, Qt::LeftButton); });
    t_->modal.respond([](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        QTest::mouseClick(editor.AddWord, Qt::LeftButton);
        type(editor.WordBox, "la vaca");
        // Waited for, as the reason may be put on the button after it is shown.
        QTRY_VERIFY(editor.RecordButton->toolTip().contains("No microphone was found"));
        QVERIFY(!editor.RecordButton->isEnabled());
        // Speak stays usable without a microphone.
        QVERIFY(editor.SpeakButton->isEnabled());
        QTest::mouseClick(editor.CancelButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    QVERIFY(t_->modal.allAnswered());
}

void TestMyTopics::oneKeyStrokeOfAccentsAndOrder()
{
    t_->modal.respond([](QDialog& dialog) { QTest::mouseClick(static_cast<MyTopics&>(dialog).NewTopic, Qt::LeftButton); });
    t_->modal.respond([](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        QTest::mouseClick(editor.AddWord, Qt::LeftButton);
        type(editor.WordBox, "el ");
        // The on-screen keys insert at the cursor, so typing and keys together make "el ñandú".
        QTest::mouseClick(editor.Accents->key(u'ñ'), Qt::LeftButton);
        type(editor.WordBox, "and");
        QTest::mouseClick(editor.Accents->key(u'ú'), Qt::LeftButton);
        QTest::mouseClick(editor.AddWord, Qt::LeftButton);
        type(editor.WordBox, "la oca");
        QCOMPARE(editor.draft().words[0].text, QString("el ñandú"));
        // A word without a picture is marked in the list.
        QVERIFY(editor.WordList->item(0)->text().contains("sin imagen"));
        // MoveUp moves the current row, "la oca", to the top, and the selection follows it to row
        // 0.
        QTest::mouseClick(editor.MoveUp, Qt::LeftButton);
        QCOMPARE(editor.draft().words[0].text, QString("la oca"));
        QCOMPARE(editor.WordList->currentRow(), 0);
        // Removing the current row leaves "el ñandú" alone and shows it in the box.
        QTest::mouseClick(editor.RemoveWord, Qt::LeftButton);
        QCOMPARE(editor.draft().words.size(), 1);
        QCOMPARE(editor.WordBox->text(), QString("el ñandú"));
        QTest::mouseClick(editor.CancelButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    // Cancel writes nothing: the topics folder stays empty.
    QVERIFY(listOwnTopics(topics()).isEmpty());
}

void TestMyTopics::oneplayerGamesDrawTheTeachersTopicsWhenAsked()
{
    // Two topics, so there is something to draw from.
    makeFarmTopic("granja");
    makeFarmTopic("corral");
    t_->modal.respond([](QDialog& dialog) {
        auto& topics = static_cast<MyTopics&>(dialog);
        // The teacher's topics are off for one-player games until asked for.
        QVERIFY(!topics.UseInSoloGames->isChecked());
        topics.UseInSoloGames->click();
        QTest::mouseClick(topics.CloseButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    QVERIFY(t_->state().UseOwnTopics);

    t_->app.Main();
    // Five seconds of virtual time, so the main screen is past its opening when the menu is
    // clicked.
    t_->clock.advance(5000);
    QTest::mouseClick(t_->app.menu().SelectGame.at(Game::Hangman), Qt::LeftButton);
    t_->clock.advance(20);
    Hangman& hangman = t_->app.game<Hangman>();
    QStringList drawn;
    // Four games, each drawing a topic after Command1 and left with Command2.
    for (int game = 0; game < 4; ++game) {
        QTest::mouseClick(hangman.frame.Command1, Qt::LeftButton);
        QVERIFY(t_->state().OwnFiles);
        drawn << t_->state().TopicStem;
        QVERIFY(FarmWords.contains(t_->state().Words[hangman.WordNumber]));
        QTest::mouseClick(hangman.frame.Command2, Qt::LeftButton);
    }
    // Never the same topic twice in a row.
    QCOMPARE(drawn, (QStringList{drawn[0], drawn[1], drawn[0], drawn[1]}));
    // With only two topics and no repeat in a row, the draws must alternate.
    QVERIFY(drawn[0] != drawn[1]);
}

void TestMyTopics::leavingAOnePlayerGameKeepsTheSetFromOtros()
{
    makeFarmTopic("granja");
    makeFarmTopic("corral");
    // The set is loaded as if chosen under "Otros", and `before` is the state to return to after
    // the one-player game.
    t_->state().WordFilePath = topics() + "/granja/granja.txt";
    t_->app.wordSets().LoadUserSet();
    t_->state().UseOwnTopics = true;
    const SharedState before = t_->state();
    t_->app.Main();
    t_->clock.advance(5000);
    QTest::mouseClick(t_->app.menu().SelectGame.at(Game::Hangman), Qt::LeftButton);
    t_->clock.advance(20);
    Hangman& hangman = t_->app.game<Hangman>();
    // Listed by name, "corral" comes before "granja"; drawing(1, 2) = (1 + 0.5) / 2 = 0.75 picks
    // the second.
    t_->random.script = {0.75};  // "granja", the second by name
    QTest::mouseClick(hangman.frame.Command1, Qt::LeftButton);
    QCOMPARE(t_->state().TopicStem, QString("granja"));
    // The game's draw changed the words or the pictures in use.
    QVERIFY(t_->state().PictureIndex != before.PictureIndex || t_->state().Words != before.Words);
    QTest::mouseClick(hangman.frame.Command2, Qt::LeftButton);
    // Leaving the game puts back the words, the topic and the picture index chosen before it
    // started.
    QTest::mouseClick(hangman.frame.Command8, Qt::LeftButton);
    QCOMPARE(t_->state().Words, before.Words);
    QVERIFY(t_->state().OwnFiles);
    QCOMPARE(t_->state().TopicStem, QString("granja"));
    QCOMPARE(t_->state().PictureIndex, before.PictureIndex);
}

void TestMyTopics::aGameKeepsWhatItLoadedWhileItsTopicChanges()
{
    makeFarmTopic();
    t_->state().WordFilePath = listOwnTopics(topics())[0].wordFile;
    t_->app.wordSets().LoadUserSet();
    // Word 2 and its picture as the game loaded them, before the topic is changed.
    const QString word = t_->state().Words[2];
    const QImage picture(wordPicturePath(t_->state(), 2));

    // The teacher renames the topic and changes every picture while the game has it.
    t_->modal.respond([](QDialog& dialog) {
        auto& topics = static_cast<MyTopics&>(dialog);
        topics.TopicList->setCurrentRow(0);
        QTest::mouseClick(topics.EditTopic, Qt::LeftButton);
    });
    t_->modal.respond([](QDialog& dialog) {
        auto& editor = static_cast<TopicEditor&>(dialog);
        // A new name and a black picture for every word, then saved: the old folder goes away.
        editor.NameBox->setText("otra_granja");
        for (int i = 0; i < 9; ++i) {
            editor.WordList->setCurrentRow(i);
            copyPicture(Qt::black);
            QTest::mouseClick(editor.PastePicture, Qt::LeftButton);
        }
        QTest::mouseClick(editor.SaveButton, Qt::LeftButton);
    });
    t_->app.openMyTopics();
    // Nothing is left under the old name.
    QVERIFY(!QFileInfo::exists(topics() + "/granja"));
    QCOMPARE(t_->state().Words[2], word);
    // The game still has the same word and the same picture for word 2, though the topic's folder
    // is gone and its pictures were changed.
    QCOMPARE(QImage(wordPicturePath(t_->state(), 2)), picture);
    t_->player.played.clear();
    t_->app.sound().PlayWord(2);
    QCOMPARE(t_->player.played.size(), 1);
    // The word's sound still plays from a real recording of more than 5000 bytes.
    QVERIFY(QFileInfo(t_->player.played[0]).size() > 5000);
}

QTEST_MAIN(TestMyTopics)
#include "test_my_topics.moc"
