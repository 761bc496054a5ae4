// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct SharedState;
class Random;
class PictureStore;

// How the loaders speak to the user: a beep, then a box titled "Lorvanta"
// with the text and one "OK" button; returns when the box is closed.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void tell(const QString& text) = 0;
};

inline const QString MasterListName = QStringLiteral("Words_s.txt");
inline const QString InvalidFileMessage = QStringLiteral("  Invalid file ! ");
inline const QString PicturesNotFoundMessage = QStringLiteral("  Picture(s) not found ! ");
inline const QString PicturesUnreadableMessage = QStringLiteral("  Picture(s) cannot be read ! ");

// What kept a built-in topic from loading: the topic itself (not in the
// list), or the whole word list (missing, unreadable or faulty), which no
// other topic mends. Empty when it loaded.
struct TopicProblem {
    QString text;
    bool wholeList = false;
    bool isEmpty() const { return text.isEmpty(); }
};

// Fills the shared word-set variables from the master list or a user's file.
class WordSets {
public:
    WordSets(SharedState& state, Random& random, PictureStore& pictures, UserMessages& messages)
        : state_(state), random_(random), pictures_(pictures), messages_(messages)
    {
    }

    // Loads the built-in topic titled TopicTitle (exact case and accents).
    void LoadBuiltInSet();
    // The same without a word to the user: what went wrong, with no set
    // loaded, when the master list or the topic cannot be read; else nothing.
    TopicProblem tryBuiltInSet();
    // Loads nine words drawn from the user's file at WordFilePath.
    void LoadUserSet();
    // The same without a word to the user: false, with no set loaded, when
    // the file or one of the nine pictures cannot be read.
    bool tryUserSet();

private:
    // Loads the built-in topic; what went wrong, or nothing.
    TopicProblem readBuiltInSet();
    // Loads the user's set; what went wrong, or nothing.
    QString readUserSet();
    void storeWord(int slot, const QString& word);
    void drawUserWords(const QStringList& fileWords);
    void splitUserPath();
    QString userPictureProblem();
    void fail(const QString& message);

    SharedState& state_;
    Random& random_;
    PictureStore& pictures_;
    UserMessages& messages_;
};

// The fields of a user's word file as the loader takes them; nothing when it
// would refuse the file ("  Invalid file ! "). Fields of blanks only are
// kept, as they keep the positions of the words after them.
std::optional<QStringList> readUserWordFields(const QString& path);
// The stems of the built-in topics in the master list of appFolder.
QStringList builtInStems(const QString& appFolder);

// When the loaded set is a user's set read from `folder`, copies its nine
// pictures and recordings into the empty folder `aside` and points the set
// there, so that a game keeps what it loaded while the folder is rewritten
// or removed.
void keepLoadedSetAside(SharedState& state, const QString& folder, const QString& aside);

// The picture of displayed word i of the loaded set; `variant` "a" names the
// optional second picture of a built-in word.
QString wordPicturePath(const SharedState& state, int i, const QString& variant = {});
// What MediaPath holds to play word i: a path under SoundsFolder for a
// built-in set (played with PlayEffect), a full path for a user's set (PlayFile).
QString wordSoundMedia(const SharedState& state, int i);
// The full path of the recording of word i of the loaded set.
QString wordSoundPath(const SharedState& state, int i);
