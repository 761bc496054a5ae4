// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "core/OwnTopics.h"
#include "core/WavDecoder.h"

#include <QDialog>
#include <optional>

class App;
class OnScreenKeyboard;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// Makes or changes one of the teacher's topics: its name, and for each word
// the text, a picture (from a file or the clipboard) and a recording
// (recorded from the microphone, spoken by the program's voice or chosen
// from a WAV file). "Guardar"
// saves it whole, or says what stops it and keeps everything as it was.
class TopicEditor : public QDialog {
    Q_OBJECT
public:
    explicit TopicEditor(App& app);

    // Starts editing a draft; shown afterwards through the modal seam.
    void load(const TopicDraft& draft);
    const TopicDraft& draft() const { return draft_; }
    // Whether the last editing ended with the topic saved.
    bool saved() const { return saved_; }

    // "Cancelar", Escape and the close box: nothing is saved.
    void reject() override;

    QLineEdit* NameBox = nullptr;
    QListWidget* WordList = nullptr;
    QPushButton* AddWord = nullptr;      // "Añadir"
    QPushButton* RemoveWord = nullptr;   // "Quitar"
    QPushButton* MoveUp = nullptr;       // "Subir"
    QPushButton* MoveDown = nullptr;     // "Bajar"
    QLineEdit* WordBox = nullptr;
    OnScreenKeyboard* Accents = nullptr;
    QLabel* PictureBox = nullptr;
    QPushButton* ChoosePicture = nullptr;  // "Imagen…"
    QPushButton* PastePicture = nullptr;   // "Pegar imagen"
    QLabel* RecordingState = nullptr;
    QPushButton* RecordButton = nullptr;   // "Grabar", "Parar" while recording
    QProgressBar* LevelMeter = nullptr;    // how loud the microphone hears, while recording
    QPushButton* SpeakButton = nullptr;    // "Hablar"
    QPushButton* ChooseWav = nullptr;      // "WAV…"
    QPushButton* PlayBack = nullptr;       // "Escuchar"
    QPushButton* SaveButton = nullptr;     // "Guardar"
    QPushButton* CancelButton = nullptr;   // "Cancelar"

private:
    void buildWordList();
    void buildWordPanel();
    void showWords();
    void showWord(int i);
    void showWordItem(int i);
    void showRecording();
    TopicWord* current();
    void addWord();
    void removeWord();
    void moveWord(int step);
    void wordTyped(const QString& text);
    void setPicture(const CardPicture& picture);
    void choosePicture();
    void pastePicture();
    void speak();
    void spoken(const QString& text, const QString& wavFile);
    void chooseWav();
    void lookForMicrophone();
    void microphoneFound(const QString& whyNot);
    void record();
    void stopRecording();
    void showLevel();
    Pcm16 endRecording();
    void playBack();
    void save();

    App& app_;
    TopicDraft draft_;
    int current_ = -1;
    bool saved_ = false;
    // Why nothing can be recorded; nothing while the microphone is still
    // being looked for.
    std::optional<QString> whyNoMicrophone_;
    Timer meter_;  // reads the microphone's level while it records
    int recordings_ = 0;
};
