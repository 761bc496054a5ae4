// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a teacher's word file and as the master list, through the
// field reader and both loaders: a set is loaded with nine shown words, or
// none is.
#include "FuzzSupport.h"
#include "core/PictureStore.h"
#include "core/Random.h"
#include "core/SharedState.h"
#include "core/WordSets.h"
#include "core/WordText.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

class Silent : public UserMessages {
public:
    void tell(const QString&) override {}
};

// A folder with a picture for each of the 101 places a word may have, so
// that a file whose words pass is loaded to its end.
const QTemporaryDir& classFolder()
{
    static QTemporaryDir folder;
    static const bool pictures = [] {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::green);
        for (int p = 0; p < 101; ++p)
            PROMISE(picture.save(folder.filePath(QStringLiteral("lista%1.jpg").arg(p)), "BMP"));
        return true;
    }();
    Q_UNUSED(pictures);
    return folder;
}

void checkLoadedSet(const SharedState& state)
{
    if (state.Words[0].isEmpty())
        return;
    for (int k = 0; k < 9; ++k) {
        PROMISE(!state.Words[k].trimmed().isEmpty());
        PROMISE(!holdsControlCharacters(state.Words[k]));
        PROMISE(state.WordsUpper[k].size() == state.Words[k].size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    startQt();
    const QByteArray bytes = bytesOf(data, size);
    PROMISE(readFields(decodeWordFile(bytes), 102).size() <= 102);

    const QString folder = classFolder().path() + '/';
    writeFile(folder + "lista.txt", bytes);
    writeFile(folder + "Words_s.txt", bytes);
    SharedState state = SharedState::startingIn(folder);
    SeededRandom random(size);
    PictureStore pictures;
    Silent messages;
    WordSets sets(state, random, pictures, messages);

    state.WordFilePath = folder + "lista.txt";
    sets.LoadUserSet();
    checkLoadedSet(state);

    state.TopicTitle = readFields(decodeWordFile(bytes), 1).value(0);
    sets.LoadBuiltInSet();
    return 0;
}
