// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentCheck.h"

#include "PictureStore.h"
#include "Random.h"
#include "SharedState.h"
#include "Topics.h"
#include "WavDecoder.h"
#include "WordSets.h"

#include <QFile>

namespace {

// Collects what the loaders would have shown in a message box.
class CollectedMessages : public UserMessages {
public:
    void tell(const QString& text) override { said << text.trimmed(); }
    QStringList said;
};

}  // namespace

QStringList checkContent(const QString& folder)
{
    SharedState state = SharedState::startingIn(folder);
    SeededRandom random(1);
    PictureStore pictures;
    CollectedMessages messages;
    WordSets sets(state, random, pictures, messages);
    QStringList problems;
    for (int t = 0; t < TopicCount; ++t) {
        state.TopicTitle = TopicTitleOf(t);
        messages.said.clear();
        sets.LoadBuiltInSet();
        for (const QString& said : messages.said)
            problems << state.TopicTitle + ": " + said;
        if (state.Words[0].isEmpty())
            continue;
        for (int i = 0; i < state.WordCount; ++i) {
            const QString sound = state.SoundsFolder + wordSoundMedia(state, i);
            QFile file(sound);
            if (!file.open(QIODevice::ReadOnly) || !decodeWav(file.readAll()))
                problems << state.TopicTitle + ": " + sound + " cannot be played";
        }
    }
    return problems;
}
