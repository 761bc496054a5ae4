// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopicEditor.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/RegularFile.h"
#include "core/Speech.h"
#include "core/WavDecoder.h"
#include "core/WordRecording.h"
#include "widgets/OnScreenKeyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor WindowColour(0xE0, 0xE0, 0xE0);
// This is the text colour of list entries whose word has no picture.
const QColor MissingColour(0xC0, 0x00, 0x00);
// It serves both as the list's icon size and as the blank thumbnail canvas.
constexpr QSize Thumbnail(75, 54);
// 20 MiB, that is 20971520 bytes: the most that chooseWav reads of a WAV file.
constexpr qint64 MostWavBytes = 20 * 1024 * 1024;
const QString PictureFilter = QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.JPG *.JPEG *.PNG)");

QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& toolTip, int width = 120)
{
    QPushButton* button = makeFlatButton(parent, caption, BarButtonColour, 0, 0, width, 33, comicFont(11));
    button->setMinimumSize(width, 33);
    button->setToolTip(toolTip);
    return button;
}

// Runs `then` on the window's thread once the work on a thread of the pool
// is done, unless the editor is gone by then.
template <typename Then>
void backOnWindowThread(const QPointer<TopicEditor>& editor, Then then)
{
    // Posted to qApp with a queued connection, the lambda runs on qApp's thread, the window's, and
    // not on the pool thread that calls this.
    QMetaObject::invokeMethod(
        qApp,
        [editor, then] {
            // The QPointer turns null once the editor is destroyed, so a late answer is dropped.
            if (editor)
                then(*editor);
        },
        Qt::QueuedConnection);
}

QIcon thumbnailOf(const TopicWord& word)
{
    QPixmap pixmap(Thumbnail);
    pixmap.fill(Qt::white);
    // With a picture, the white canvas is replaced rather than drawn on: a 200×100 picture becomes
    // a 75×37 icon.
    if (!word.picture.isNull())
        pixmap = QPixmap::fromImage(word.picture.scaled(Thumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return QIcon(pixmap);
}

}  // namespace

// Once record() starts it, meter_ calls showLevel with 50 as its interval, until endRecording
// stops it.
TopicEditor::TopicEditor(App& app) : app_(app), meter_(app.clock(), 50, [this] { showLevel(); })
{
    setWindowTitle("Mis temas: un tema");
    setBackgroundColour(this, WindowColour);
    setFont(comicFont(12));

    NameBox = new QLineEdit(this);
    NameBox->setToolTip(" The topic's name: letters a-z, digits, - and _ ");
    NameBox->setMaxLength(64);
    // textEdited fires only on the teacher's typing and not on load()'s setText, which is why
    // save() reads the box again.
    connect(NameBox, &QLineEdit::textEdited, this, [this](const QString& name) { draft_.stem = name.trimmed(); });
    buildWordList();
    buildWordPanel();
    SaveButton = makeButton(this, "Guardar", " Save the topic ");
    CancelButton = makeButton(this, "Cancelar", " Close without saving ");
    connect(SaveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(CancelButton, &QPushButton::clicked, this, &TopicEditor::reject);

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("Nombre del tema:", this));
    name->addWidget(NameBox, 1);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* button : {AddWord, RemoveWord, MoveUp, MoveDown})
        listButtons->addWidget(button);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(SaveButton);
    bottom->addWidget(CancelButton);

    // The name row spans both columns; the word list and its buttons sit on the left, the word
    // panel on the right over rows 1 and 2, and Save and Cancel at the bottom right.
    auto* layout = new QGridLayout(this);
    layout->addLayout(name, 0, 0, 1, 2);
    layout->addWidget(WordList, 1, 0);
    layout->addLayout(listButtons, 2, 0);
    auto* panel = new QVBoxLayout;
    panel->addWidget(new QLabel("Palabra (con su artículo):", this));
    panel->addWidget(WordBox);
    panel->addWidget(Accents);
    panel->addWidget(PictureBox, 0, Qt::AlignHCenter);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(ChoosePicture);
    pictureButtons->addWidget(PastePicture);
    panel->addLayout(pictureButtons);
    panel->addWidget(RecordingState);
    auto* soundButtons = new QHBoxLayout;
    for (QPushButton* button : {RecordButton, SpeakButton, ChooseWav, PlayBack})
        soundButtons->addWidget(button);
    panel->addLayout(soundButtons);
    panel->addWidget(LevelMeter);
    panel->addStretch(1);
    layout->addLayout(panel, 1, 1, 2, 1);
    layout->addLayout(bottom, 3, 0, 1, 2);
}

void TopicEditor::buildWordList()
{
    WordList = new QListWidget(this);
    WordList->setIconSize(Thumbnail);
    WordList->setMinimumSize(330, 400);
    WordList->setToolTip(" The topic's words: 9 to 101, each with a picture ");
    // Choosing a row is what moves current_, and every setCurrentRow call below reaches showWord
    // through this connection.
    connect(WordList, &QListWidget::currentRowChanged, this, [this](int row) { showWord(row); });
    AddWord = makeButton(this, u"Añadir"_s, " Add a word ", 78);
    RemoveWord = makeButton(this, "Quitar", " Remove the chosen word ", 78);
    MoveUp = makeButton(this, "Subir", " Move the chosen word up ", 78);
    MoveDown = makeButton(this, "Bajar", " Move the chosen word down ", 78);
    connect(AddWord, &QPushButton::clicked, this, [this] { addWord(); });
    connect(RemoveWord, &QPushButton::clicked, this, [this] { removeWord(); });
    connect(MoveUp, &QPushButton::clicked, this, [this] { moveWord(-1); });
    connect(MoveDown, &QPushButton::clicked, this, [this] { moveWord(1); });
}

void TopicEditor::buildWordPanel()
{
    WordBox = new QLineEdit(this);
    WordBox->setToolTip(" The word as the games show it, e.g. \"el perro\" ");
    connect(WordBox, &QLineEdit::textEdited, this, [this](const QString& text) { wordTyped(text); });
    Accents = new OnScreenKeyboard(accentRow(), WindowColour, this);
    Accents->setFixedSize(273, 35);
    // A key inserts its character at the cursor, wordTyped stores the whole text, and focus
    // returns to the box so the teacher can go on typing.
    connect(Accents, &OnScreenKeyboard::keyClicked, this, [this](int code) {
        WordBox->insert(QString(QChar(code)));
        wordTyped(WordBox->text());
        WordBox->setFocus();
    });

    PictureBox = new QLabel(this);
    PictureBox->setFixedSize(LargestPictureShown + QSize(2, 2));
    PictureBox->setAlignment(Qt::AlignCenter);
    giveBorder(*PictureBox);
    ChoosePicture = makeButton(this, u"Imagen…"_s, " Take the picture from a file (JPEG, PNG, GIF, BMP, WebP) ");
    PastePicture = makeButton(this, "Pegar imagen", " Take the picture copied to the clipboard ");
    connect(ChoosePicture, &QPushButton::clicked, this, [this] { choosePicture(); });
    connect(PastePicture, &QPushButton::clicked, this, [this] { pastePicture(); });

    RecordingState = new QLabel(this);
    RecordingState->setWordWrap(true);
    // Its tooltip is set once lookForMicrophone has an answer.
    RecordButton = makeButton(this, "Grabar", {});
    connect(RecordButton, &QPushButton::clicked, this, [this] { record(); });
    LevelMeter = new QProgressBar(this);
    LevelMeter->setRange(0, 100);
    LevelMeter->setTextVisible(false);
    LevelMeter->setMaximumHeight(12);
    LevelMeter->setToolTip(" How loud the microphone hears you ");
    // The meter is shown only while recording.
    LevelMeter->hide();
    SpeakButton = makeButton(this, "Hablar", " Let the program's Spanish voice say the word ");
    ChooseWav = makeButton(this, u"WAV…"_s, " Take the recording from a WAV file ");
    PlayBack = makeButton(this, "Escuchar", " Play the word's recording ");
    connect(SpeakButton, &QPushButton::clicked, this, [this] { speak(); });
    connect(ChooseWav, &QPushButton::clicked, this, [this] { chooseWav(); });
    connect(PlayBack, &QPushButton::clicked, this, [this] { playBack(); });
}

void TopicEditor::load(const TopicDraft& draft)
{
    draft_ = draft;
    // saved_ tells whether this session ended in a save, and each load starts it over.
    saved_ = false;
    NameBox->setText(draft_.stem);
    showWords();
    // For an empty draft the row stays -1 and currentRowChanged may not fire, so showWord is
    // called directly to set the controls.
    WordList->setCurrentRow(draft_.words.isEmpty() ? -1 : 0);
    showWord(WordList->currentRow());
    NameBox->setFocus();
    // The microphone is looked for again on each load, so the record button follows the devices
    // present now.
    lookForMicrophone();
}

// --- The list of words ---------------------------------------------------------

void TopicEditor::showWords()
{
    WordList->clear();
    for (int i = 0; i < draft_.words.size(); ++i) {
        // Items are added blank and then filled by showWordItem, which keeps row i of WordList
        // matched to draft_.words[i].
        WordList->addItem(QString());
        showWordItem(i);
    }
}

void TopicEditor::showWordItem(int i)
{
    QListWidgetItem* item = WordList->item(i);
    const TopicWord& word = draft_.words[i];
    // A word "el perro" with no picture and no recording reads "el perro  — sin imagen  (sin
    // grabación)" and is drawn in MissingColour.
    QString text = word.text.isEmpty() ? QStringLiteral("(sin palabra)") : word.text;
    if (word.jpeg.isEmpty())
        text += QStringLiteral("  — sin imagen");
    if (word.recording.isEmpty())
        text += QStringLiteral("  (sin grabación)");
    item->setText(text);
    item->setIcon(thumbnailOf(word));
    item->setForeground(word.jpeg.isEmpty() ? MissingColour : QColor(Qt::black));
}

TopicWord* TopicEditor::current()
{
    // current_ is -1 when no word is chosen; any value out of range gives null, which every
    // editing method checks first.
    return current_ >= 0 && current_ < draft_.words.size() ? &draft_.words[current_] : nullptr;
}

void TopicEditor::showWord(int i)
{
    current_ = i;
    const TopicWord* word = current();
    for (QWidget* control : std::initializer_list<QWidget*>{WordBox, Accents, ChoosePicture, PastePicture, SpeakButton,
                                                            ChooseWav, PlayBack, RemoveWord})
        control->setEnabled(word != nullptr);
    // whyNoMicrophone_ is unset while the search runs and non-empty when there is no microphone,
    // so recording needs a set, empty answer.
    RecordButton->setEnabled(word && whyNoMicrophone_ && whyNoMicrophone_->isEmpty());
    MoveUp->setEnabled(word && i > 0);
    MoveDown->setEnabled(word && i + 1 < draft_.words.size());
    // Adding needs no chosen word, only room below MostTopicWords.
    AddWord->setEnabled(draft_.words.size() < MostTopicWords);
    WordBox->setText(word ? word->text : QString());
    PictureBox->setPixmap(word && !word->picture.isNull() ? QPixmap::fromImage(word->picture) : QPixmap());
    // The text "sin imagen" appears only for a chosen word without a picture; with no word chosen,
    // the box is blank.
    PictureBox->setText(word && word->picture.isNull() ? QStringLiteral("sin imagen") : QString());
    showRecording();
}

void TopicEditor::showRecording()
{
    // The source of the recording is told by its folder: the voice's cache, then the microphone
    // recordings folder, and anything else is a file the teacher chose, shown by its name.
    const TopicWord* word = current();
    if (!word)
        RecordingState->setText({});
    else if (word->recording.isEmpty())
        RecordingState->setText(QStringLiteral("Sin grabación: los juegos la dirán con la voz del programa."));
    else if (word->recording.startsWith(app_.speech().folder()))
        RecordingState->setText(QStringLiteral("Grabación: la voz del programa."));
    else if (word->recording.startsWith(app_.recordingsFolder()))
        RecordingState->setText(QStringLiteral("Grabación: del micrófono."));
    else
        RecordingState->setText(QStringLiteral("Grabación: %1").arg(QFileInfo(word->recording).fileName()));
}

void TopicEditor::addWord()
{
    if (draft_.words.size() >= MostTopicWords)
        return;
    draft_.words.append(TopicWord{});
    WordList->addItem(QString());
    // The item is added together with the draft entry, so the rows keep matching.
    showWordItem(static_cast<int>(draft_.words.size()) - 1);
    // This shows the new word through currentRowChanged and showWord.
    WordList->setCurrentRow(WordList->count() - 1);
    WordBox->setFocus();
}

void TopicEditor::removeWord()
{
    if (!current())
        return;
    const int i = current_;
    draft_.words.removeAt(i);
    delete WordList->takeItem(i);
    // Removing the last of five words (row 4) leaves four, so min(4, 3) chooses row 3; removing
    // the only word gives -1, and then no word is chosen.
    WordList->setCurrentRow(std::min<int>(i, WordList->count() - 1));
    // showWord is called directly because the row number can stay the same while a different word
    // now lies at it.
    showWord(WordList->currentRow());
}

void TopicEditor::moveWord(int step)
{
    // Pressing Subir on row 0 gives to = -1, which the check below turns away.
    const int from = current_, to = current_ + step;
    if (!current() || to < 0 || to >= draft_.words.size())
        return;
    // Only the two swapped items need redrawing; setCurrentRow then updates the up and down
    // buttons through showWord.
    draft_.words.swapItemsAt(from, to);
    showWordItem(from);
    showWordItem(to);
    WordList->setCurrentRow(to);
}

void TopicEditor::wordTyped(const QString& text)
{
    TopicWord* word = current();
    if (!word)
        return;
    // Kept without the blanks at its ends, which the box keeps while the
    // teacher types on.
    word->text = text.trimmed();
    // The voice said the old text: what it says now is no longer the word.
    if (word->recording.startsWith(app_.speech().folder()))
        word->recording.clear();
    // A recording from the microphone or from a WAV file stays with the word; the list entry and
    // the state line show the new text.
    showWordItem(current_);
    showRecording();
}

// --- Pictures --------------------------------------------------------------------

void TopicEditor::setPicture(const CardPicture& picture)
{
    TopicWord* word = current();
    if (!word)
        return;
    if (!picture.problem.isEmpty()) {
        app_.tell(picture.problem);
        return;
    }
    // showWordItem redraws the list entry, and showWord redraws the picture box and the buttons.
    word->setPicture(picture.image);
    showWordItem(current_);
    showWord(current_);
}

void TopicEditor::choosePicture()
{
    // A cancelled dialog gives no path and changes nothing; if the file cannot be read,
    // readCardPicture says so through the problem that setPicture shows.
    if (const std::optional<QString> path = app_.askForFile(this, {}, PictureFilter))
        setPicture(readCardPicture(*path));
}

void TopicEditor::pastePicture()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasImage()) {
        // Pixels on the clipboard are tried before a file address, when both are there.
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (!image.isNull() && !image.size().isEmpty()) {
            setPicture({fitOnCard(image), {}});
            return;
        }
    }
    // A picture file copied in the file manager comes as its address.
    if (data && data->hasUrls() && !data->urls().isEmpty() && data->urls().constFirst().isLocalFile()) {
        setPicture(readCardPicture(data->urls().constFirst().toLocalFile()));
        return;
    }
    app_.tell(QStringLiteral("The clipboard holds no picture. Copy a picture first, then press \"Pegar imagen\"."));
}

// --- Recordings ----------------------------------------------------------------

void TopicEditor::speak()
{
    const TopicWord* word = current();
    if (!word || word->text.isEmpty())
        return;
    // The button stays off until spoken() runs showWord, so the same word is not sent twice at
    // once.
    SpeakButton->setEnabled(false);
    RecordingState->setText(QStringLiteral("Hablando…"));
    // The voice takes its time on a thread of the pool; the answer comes back
    // to this window's thread.
    const QString text = word->text;
    QThreadPool::globalInstance()->start([editor = QPointer(this), text, cache = app_.speech()]() mutable {
        // When the voice fails, wav is empty, and spoken() takes that as the failure.
        const QString wav = cache.wavFile(text).value_or(QString());
        backOnWindowThread(editor, [text, wav](TopicEditor& e) { e.spoken(text, wav); });
    });
}

void TopicEditor::spoken(const QString& text, const QString& wavFile)
{
    if (wavFile.isEmpty()) {
        app_.tell(QStringLiteral("The program's Spanish voice could not say \"%1\": is espeak-ng-data installed?")
                      .arg(text));
    } else {
        // Words are matched by text and not by row, because words may have been moved or removed
        // while the voice worked; every word with this text gets the file.
        for (int i = 0; i < draft_.words.size(); ++i)
            if (draft_.words[i].text == text) {
                draft_.words[i].recording = wavFile;
                showWordItem(i);
            }
        // The file is played only if the word chosen now still has that text.
        if (current() && current()->text == text)
            app_.sound().PlayFile(wavFile);
    }
    // This turns the Speak button back on and redraws the state line.
    showWord(current_);
}

void TopicEditor::chooseWav()
{
    const std::optional<QString> path = app_.askForFile(this, {}, QStringLiteral("WAV files (*.wav *.WAV)"));
    // The word is taken after the dialog closes.
    TopicWord* word = current();
    if (!path || !word)
        return;
    // At most MostWavBytes are read, and the bytes must decode as WAV before the path is kept.
    const std::optional<QByteArray> bytes = readRegularFile(*path, MostWavBytes);
    if (!bytes || !decodeWav(*bytes)) {
        app_.tell(QStringLiteral("The file \"%1\" is not a WAV recording that Lorvanta can play.")
                      .arg(QFileInfo(*path).fileName()));
        return;
    }
    // The chosen file's own path is kept, so showRecording names it by its file name.
    word->recording = *path;
    showWordItem(current_);
    showWord(current_);
    app_.sound().PlayFile(*path);
}

void TopicEditor::lookForMicrophone()
{
    // Until the answer comes, showWord keeps the record button off.
    whyNoMicrophone_.reset();
    RecordButton->setToolTip(QStringLiteral(" Looking for a microphone… "));
    // Asking the sound system for its devices may take a moment.
    QThreadPool::globalInstance()->start([editor = QPointer(this), microphone = &app_.microphone()] {
        const QString why = microphone->whyNotAvailable();
        backOnWindowThread(editor, [why](TopicEditor& e) { e.microphoneFound(why); });
    });
}

void TopicEditor::microphoneFound(const QString& whyNot)
{
    whyNoMicrophone_ = whyNot;
    // The tooltip is padded with blanks, like the other tooltips.
    RecordButton->setToolTip(whyNot.isEmpty() ? QStringLiteral(" Record the word from the microphone; press again to stop ")
                                              : ' ' + whyNot + ' ');
    // While recording, showWord would turn back on the controls that record() turned off, so it
    // waits for endRecording.
    if (!app_.microphone().recording())
        showWord(current_);
}

void TopicEditor::record()
{
    // The same button starts and stops; while recording, a press goes to stopRecording.
    if (app_.microphone().recording()) {
        stopRecording();
        return;
    }
    if (!current())
        return;
    app_.sound().PlayEffect("Blank.wav");  // nothing of the program's own is recorded
    if (!app_.microphone().start()) {
        app_.tell(app_.microphone().problem());
        return;
    }
    RecordButton->setText("Parar");
    RecordingState->setText(QStringLiteral("Grabando… di la palabra y pulsa «Parar»."));
    // Everything that could change the chosen word or save it is turned off; RecordButton stays on
    // to stop, and Cancel stays on because reject() ends the recording.
    for (QWidget* control : std::initializer_list<QWidget*>{WordList, AddWord, RemoveWord, MoveUp, MoveDown, WordBox,
                                                            Accents, SaveButton, SpeakButton, ChooseWav, PlayBack})
        control->setEnabled(false);
    LevelMeter->setValue(0);
    LevelMeter->show();
    meter_.start();
}

void TopicEditor::showLevel()
{
    // The level is scaled to the bar's 0 to 100 range, and the cast truncates: 0.429 shows as 42.
    LevelMeter->setValue(static_cast<int>(app_.microphone().level() * 100));
    if (app_.microphone().lost()) {
        // What was heard is dropped.
        endRecording();
        app_.tell(QStringLiteral("The microphone went away while recording. The word keeps the recording it had."));
    }
}

// Stops the microphone and puts the window back as it was before recording;
// returns what was heard.
Pcm16 TopicEditor::endRecording()
{
    meter_.stop();
    Pcm16 heard = app_.microphone().stop();
    RecordButton->setText("Grabar");
    LevelMeter->hide();
    // WordList and SaveButton are switched back on here because showWord does not touch them;
    // showWord restores the rest.
    WordList->setEnabled(true);
    SaveButton->setEnabled(true);
    showWord(current_);
    return heard;
}

void TopicEditor::stopRecording()
{
    // The window is put back before the samples are worked on, so any failure below leaves it
    // usable.
    const Pcm16 heard = endRecording();
    const Pcm16 finished = finishRecording(heard, roomSilence(heard));
    TopicWord* word = current();
    if (finished.samples.isEmpty() || !word) {
        app_.tell(QStringLiteral("Nothing was heard from the microphone. The word keeps the recording it had."));
        return;
    }
    // recordings_ grows with each recording this editor keeps, which gives recording1.wav,
    // recording2.wav and so on.
    const QString path = app_.recordingsFolder() + QStringLiteral("/recording%1.wav").arg(++recordings_);
    TopicWriter writer;
    // If the folder cannot be made or the file cannot be written, the word keeps its old
    // recording.
    if (!QDir().mkpath(app_.recordingsFolder()) || !writer.write(path, encodeWav(finished))) {
        app_.tell(QStringLiteral("The recording could not be kept in %1.").arg(app_.recordingsFolder()));
        return;
    }
    word->recording = path;
    showWordItem(current_);
    showWord(current_);
    // The recording is played back at once, so the teacher hears what was kept.
    app_.sound().PlayFile(path);
}

void TopicEditor::playBack()
{
    // Without a recording, the program's voice says the word, as the state line tells the teacher
    // the games will do.
    if (const TopicWord* word = current(); word && !word->recording.isEmpty())
        app_.sound().PlayFile(word->recording);
    else if (word)
        app_.sound().say(word->text);
}

// --- Saving ----------------------------------------------------------------------

void TopicEditor::save()
{
    // The name is read from the box here too, because load()'s setText never reaches the
    // textEdited handler.
    draft_.stem = NameBox->text().trimmed();
    const QString folder = app_.ownTopicsFolder();
    const QStringList builtIn = builtInStems(app_.state().AppFolder);
    // The draft is checked against the built-in topics' stems and the own topics on disk before
    // anything is written.
    if (const QString problem = draft_.problem(builtIn, listOwnTopics(folder)); !problem.isEmpty()) {
        app_.tell(problem);
        return;
    }
    // A game playing this topic keeps what it loaded.
    if (!draft_.savedStem.isEmpty())
        app_.keepLoadedSetFrom({draft_.savedStem, QDir(folder).filePath(draft_.savedStem + '/' + draft_.savedStem + ".txt")});
    TopicWriter writer;
    if (const QString problem = saveTopic(draft_, folder, builtIn, writer); !problem.isEmpty()) {
        app_.tell(problem);
        return;
    }
    // This is set only after saveTopic succeeds, just before accept() closes the dialog.
    saved_ = true;
    accept();
}

void TopicEditor::reject()
{
    // reject() also runs for Escape and for closing the window, so a recording that is running is
    // stopped here first.
    if (app_.microphone().recording())
        endRecording();  // what was heard goes
    saved_ = false;
    QDialog::reject();
}
