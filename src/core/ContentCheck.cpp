// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentCheck.h"

#include "PictureStore.h"
#include "Random.h"
#include "SharedState.h"
#include "Topics.h"
#include "WavDecoder.h"
#include "WordSets.h"

namespace {

// The content check asks without a word to the user; nothing is ever told.
class Unspoken : public UserMessages {
public:
    void tell(const QString&) override {}
};

}  // namespace

QStringList checkContent(const QString& folder)
{
    SharedState state = SharedState::startingIn(folder);
    SeededRandom random(1);
    PictureStore pictures;
    Unspoken messages;
    WordSets sets(state, random, pictures, messages);
    QStringList problems;
    for (int t = 0; t < TopicCount; ++t) {
        state.TopicTitle = TopicTitleOf(t);
        const TopicProblem problem = sets.tryBuiltInSet();
        if (problem.wholeList) {
            if (!problems.contains(problem.text))  // said once, not for every topic
                problems << problem.text;
            continue;
        }
        if (!problem.isEmpty()) {
            problems << state.TopicTitle + ": " + problem.text;
            continue;
        }
        for (int i = 0; i < state.WordCount; ++i) {
            const QString sound = state.SoundsFolder + wordSoundMedia(state, i);
            if (!readWavFile(sound))
                problems << state.TopicTitle + ": " + sound + " cannot be played";
        }
    }
    return problems;
}
