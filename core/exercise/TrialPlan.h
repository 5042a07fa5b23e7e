#pragma once

#include "core/pictures/PictureItems.h"

#include <array>
#include <vector>

// The exercise catalogue: eight types (group 1 colours/words, group 2 digits/counts,
// versions 1..4), what every picture of HauptBMListe means in a type, which answer is
// right, where the four answers stand and in which order the pictures of a run come.
// Every draw goes through randomInt, in exactly the order written below.

struct ExerciseType {
    int group = 1;   // 1 or 2
    int version = 1; // 1..4
};

// Picture numbers of HauptBMListe (see data/PictureItems.h).
constexpr int StimulusPictureCount = StimulusItems::StimulusCount; // 0..87 are stimuli and answers
constexpr int AnswerBackgroundPicture = StimulusItems::AnswerArea;

struct StimulusEntry {
    int targetValue = 0; // value of the right answer
    int otherValue = 0;  // value of the ignored attribute (= targetValue without conflict)
};

using StimulusTable = std::array<StimulusEntry, StimulusPictureCount>;

// Conflict pictures whose two attributes agree; never put into a plan.
constexpr std::array<int, 16> CongruentSet = [] {
    using namespace StimulusItems;
    std::array<int, 16> set{};
    int i = 0;
    for (int v = 1; v <= 4; ++v)
        set[i++] = wordInColour(v, v);
    for (int v = 1; v <= 4; ++v) {
        for (int j = 0; j < 3; ++j)
            set[i++] = repeatedDigit(v, v, j);
    }
    return set;
}();
static_assert(CongruentSet == std::array<int, 16>{12, 17, 22, 27, 40, 41, 42, 55, 56, 57, 70, 71, 72, 85, 86, 87});

bool isCongruent(int picture);

// Writes the entries of the type's pictures; the others are left as they are.
void fillStimulusTable(StimulusTable &table, ExerciseType type);

// The pictures of one run in the order shown. trialCount is a multiple of 4 in 4..200.
using TrialPlan = std::vector<int>;
TrialPlan buildTrialPlan(ExerciseType type, int trialCount);

// An answer value 1..4 and the picture that shows it.
struct AnswerSlot {
    int value = 0;
    int picture = 0;
};

// Positions 1 top, 2 left, 3 right, 4 bottom; element 0 is position 1.
using AnswerArrangement = std::array<AnswerSlot, 4>;

// The answers of one trial; positionMode 1 shuffles them, 2 keeps value k at position k.
AnswerArrangement arrangeAnswers(int group, int positionMode);

// Position 1..4 of the answer with the given value, 0 if none.
int positionOfValue(const AnswerArrangement &arranged, int value);

// Entry of AttributeNames (1..4) naming what a type asks for.
int attendedAttribute(ExerciseType type);
