// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A teacher's own topics. Each lives in a folder of its own under the
// teacher's topics folder, laid out as the word-file loader reads any word
// file: <stem>/<stem>.txt holds the words (Windows-1252, one a line), and
// <stem><p>.jpg and <stem><p>.wav beside it the picture and the recording of
// the word in field p.

inline constexpr int FewestTopicWords = 9;
inline constexpr int MostTopicWords = 101;
// The plain light ground of every built-in picture, and of a fitted one.
inline const QColor CardColour(0xFF, 0xFC, 0xF4);

// ~/.local/share/lorvanta/topics, or wherever the desktop keeps a user's data.
QString defaultOwnTopicsFolder();

// One of the teacher's topics on disk.
struct OwnTopic {
    QString stem;
    QString wordFile;  // its .txt, the path the loader is given
};
// The teacher's topics in `topicsFolder`, by name. A folder being saved
// (its name starts with a dot) is none.
QList<OwnTopic> listOwnTopics(const QString& topicsFolder);

// Why `stem` cannot name a topic, or nothing when it can: it names folders
// and files, so only letters a-z and A-Z, digits, "-" and "_" are taken, and
// never the stem of a built-in topic, whose media it would be mistaken for.
QString stemProblem(const QString& stem, const QStringList& builtInStems);

// The word file of `words`: one a line, CR LF, in Windows-1252, a word with
// a comma in double quotes. `problem` names the first word that cannot be
// written so, and the bytes are then empty.
struct WordFileBytes {
    QByteArray bytes;
    QString problem;
};
WordFileBytes encodeWordFile(const QStringList& words);

// A picture as a card shows it: fitted into 250 x 180 without distortion,
// centred on the card colour (which also shows through what is transparent).
QImage fitOnCard(const QImage& picture);

// A picture file read for a card: any format Qt reads, of any sensible size,
// decoded no larger than the card needs. `problem` says why it cannot be
// used, naming the file.
struct CardPicture {
    QImage image;
    QString problem;
};
CardPicture readCardPicture(const QString& path);

// One word of a topic being made.
struct TopicWord {
    QString text;        // as it is shown, article included
    QImage picture;      // 250 x 180; null while the word has none
    QByteArray jpeg;     // the picture's file, as it will be saved
    QString recording;   // a WAV file to copy; empty when the word has none

    // Takes a picture, fitted on a card, and makes the file to save.
    void setPicture(const QImage& any);
};

// A topic being made or changed.
struct TopicDraft {
    QString stem;
    QString savedStem;  // the name it is saved under now; empty for a new topic
    QList<TopicWord> words;

    // What stops the draft being saved, or nothing: its name, its number of
    // words, a word without text or picture, a word that cannot be written.
    QString problem(const QStringList& builtInStems, const QList<OwnTopic>& existing) const;
};

// Reads a word file into a draft with the loader's rules: every field that
// holds a word, with its picture and recording when they are there. A file
// the loader would refuse gives `problem`.
struct DraftRead {
    TopicDraft draft;
    QString problem;
};
DraftRead readDraft(const QString& wordFile, const QString& topicsFolder);

// The program's way to write a file whole and on disk, and to put a folder
// in another's place; a test puts a failing one here.
class TopicWriter {
public:
    virtual ~TopicWriter() = default;
    // Writes the file whole and on disk, or returns false.
    virtual bool write(const QString& path, const QByteArray& bytes);
    // Puts `fresh` in the place of `target` and what was there at `fresh`,
    // in one step where the system can.
    virtual bool exchange(const QString& fresh, const QString& target);
    // Moves a folder to where nothing is.
    virtual bool rename(const QString& from, const QString& to);
};

// Saves the draft into topicsFolder/<stem>/, all or nothing: every file is
// written into a new folder beside it first, which then takes the topic's
// place in one step, so that a crash or a full disk leaves the previous
// version whole. A topic renamed leaves its old folder. Returns what went
// wrong, or nothing.
QString saveTopic(const TopicDraft& draft, const QString& topicsFolder, const QStringList& builtInStems,
                  TopicWriter& writer);

// Removes a topic's folder. Returns what went wrong, or nothing.
QString removeTopic(const OwnTopic& topic, TopicWriter& writer);
