/*
 * Maps an exercise type to its pictures, draws a run's trials from them and lays out the answers.
 * fillStimulusTable and drawPicture switch on the same key, group * 10 + version, and must stay in
 * step: the table tells the right value for a picture the plan drew, and positionOfValue can then
 * find where that value stands.
 */
#include "core/exercise/TrialPlan.h"

#include "core/exercise/Random.h"

#include <algorithm>
#include <utility>

bool isCongruent(int picture)
{
    return std::find(CongruentSet.begin(), CongruentSet.end(), picture) != CongruentSet.end();
}

void fillStimulusTable(StimulusTable &table, ExerciseType type)
{
    using namespace StimulusItems;
    auto set = [&table](int picture, int target, int other) { table[picture] = {target, other}; };
    const int key = type.group * 10 + type.version;
    for (int v = 1; v <= 4; ++v) {
        for (int w = 1; w <= 4; ++w) { // v is the second value: print colour, count
            switch (key) {
            case 11: set(colourPatch(v), v, v); break;
            case 12: set(colourWord(v), v, v); break;
            // Word w printed in colour v: type 13 asks for the colour, type 14 swaps the pair and
            // asks for the word.
            case 13: set(wordInColour(w, v), v, w); break;
            case 14: set(wordInColour(w, v), w, v); break;
            case 21: set(digit(v), v, v); break;
            case 22:
                for (int j = 0; j < 3; ++j)
                    set(dots(v, j), v, v);
                break;
            case 23:
                for (int j = 0; j < 3; ++j)
                    set(repeatedDigit(w, v, j), v, w);
                break;
            case 24:
                for (int j = 0; j < 3; ++j)
                    set(repeatedDigit(w, v, j), w, v);
                break;
            default: break;
            }
        }
    }
}

namespace {

// One picture for trial slot c (0..3) by the type's rule. The draws are
// sequenced one statement at a time: their order is part of the contract.
int drawPicture(ExerciseType type, int c)
{
    using namespace StimulusItems;
    const int value = c + 1;
    switch (type.group * 10 + type.version) {
    case 11:
        return colourPatch(value);
    case 12:
        return colourWord(value);
    case 13: {
        const int word = randomInt(3) + 1; // words 1..3 only
        return wordInColour(word, value);
    }
    case 14: {
        const int colour = randomInt(4) + 1;
        return wordInColour(value, colour);
    }
    case 21:
        return digit(value);
    case 22: {
        const int variant = randomInt(3);
        return dots(value, variant);
    }
    case 23: {
        const int variant = randomInt(3);
        const int digitValue = randomInt(3) + 1; // digits 1..3 only
        return repeatedDigit(digitValue, value, variant);
    }
    case 24: {
        // One draw settles both: 0..11 splits into count 1..4 and variant 0..2, so 7 gives count
        // 3, variant 1.
        const int countAndVariant = randomInt(12);
        return repeatedDigit(value, countAndVariant / 3 + 1, countAndVariant % 3);
    }
    default:
        return c;
    }
}

} // namespace

TrialPlan buildTrialPlan(ExerciseType type, int trialCount)
{
    TrialPlan plan(std::max(trialCount, 0));
    const int n = int(plan.size());
    for (int i = 0; i < n; ++i) {
        int picture;
        // Redraws until the attributes differ: in type 13, value 1 rejects word 1 and keeps 2 or
        // 3. Cases that draw nothing must not yield a congruent picture, or this loop would never
        // end. Since i % 4 fixes the target value, 20 trials ask for each value five times.
        do
            picture = drawPicture(type, i % 4);
        while (isCongruent(picture));
        plan[i] = picture;
    }
    // Swapping only reorders the plan, so that balance survives.
    for (int i = 0; i < n; ++i) {
        const int j = randomInt(n);
        std::swap(plan[i], plan[j]);
    }
    return plan;
}

AnswerArrangement arrangeAnswers(int group, int positionMode)
{
    AnswerArrangement arranged;
    // Group 1 shows its answers with pictures 0..3, group 2 with 4..7.
    for (int k = 1; k <= 4; ++k)
        arranged[k - 1] = {k, group == 1 ? k - 1 : k + 3};
    if (positionMode == 1) {
        // Slots move whole, so value and picture stay paired and each value remains present once;
        // a swap of slot 0 with itself is harmless.
        for (int swaps = 0; swaps < 4; ++swaps) {
            const int j = 1 + randomInt(4);
            std::swap(arranged[0], arranged[j - 1]);
        }
    }
    return arranged;
}

int positionOfValue(const AnswerArrangement &arranged, int value)
{
    for (int position = 1; position <= 4; ++position) {
        if (arranged[position - 1].value == value)
            return position;
    }
    return 0;
}

int attendedAttribute(ExerciseType type)
{
    // Yields 1 for types 11 and 13, 2 for 12 and 14, 3 for 21 and 24, 4 for 22 and 23.
    const bool firstOfGroup = type.group == 1 ? (type.version == 1 || type.version == 3)
                                              : (type.version == 1 || type.version == 4);
    return (type.group == 1 ? 1 : 3) + (firstOfGroup ? 0 : 1);
}
