/*
 * Decides which pictures a run shows, in which order, and which answer each one calls for.
 * fillStimulusTable maps picture numbers to a target and an ignored value, and drawPicture picks
 * numbers from the same ranges, so a change to the numbering must be made in both. The remaining
 * functions place the four answers and name the attribute to attend to.
 */
#include "exercise/TrialPlan.h"

#include "exercise/Random.h"

#include <algorithm>
#include <utility>

bool isCongruent(int picture)
{
    return std::find(CongruentSet.begin(), CongruentSet.end(), picture) != CongruentSet.end();
}

void fillStimulusTable(StimulusTable &table, ExerciseType type)
{
    auto set = [&table](int picture, int target, int other) { table[picture] = {target, other}; };
    // Group and version form one two-digit key: group 2, version 3 becomes 23. An unknown key
    // leaves the table unchanged.
    const int key = type.group * 10 + type.version;
    switch (key) {
    case 11:
        for (int s = 0; s <= 3; ++s)
            set(s, s + 1, s + 1);
        break;
    case 12:
        for (int s = 8; s <= 11; ++s)
            set(s, s - 7, s - 7);
        break;
    case 13:
    case 14:
        for (int s = 12; s <= 27; ++s) {
            // Four colours run within each word: s = 18 gives k = 6, so print colour 3 and word 2.
            const int k = s - 12;
            const int printColour = k % 4 + 1;
            const int word = k / 4 + 1;
            if (key == 13)
                set(s, printColour, word);
            else
                set(s, word, printColour);
        }
        break;
    case 21:
        for (int s = 4; s <= 7; ++s)
            set(s, s - 3, s - 3);
        break;
    case 22:
        for (int s = 28; s <= 39; ++s)
            set(s, (s - 28) / 3 + 1, (s - 28) / 3 + 1);
        break;
    case 23:
    case 24:
        for (int s = 40; s <= 87; ++s) {
            // Three variants share one pair: s = 59 gives t = 6, so count 3 and digit 2.
            const int t = (s - 40) / 3;
            const int count = t % 4 + 1;
            const int digit = t / 4 + 1;
            if (key == 23)
                set(s, count, digit);
            else
                set(s, digit, count);
        }
        break;
    default:
        break;
    }
}

namespace {

// One picture for trial slot c (0..3) by the type's rule. The draws are
// sequenced one statement at a time: their order is part of the contract.
int drawPicture(ExerciseType type, int c)
{
    switch (type.group * 10 + type.version) {
    case 11:
        return c;
    case 12:
        return 8 + c;
    case 13: {
        const int wordRow = randomInt(3);
        return 12 + c + 4 * wordRow;
    }
    case 14: {
        // The slot fixes the word and the draw the colour: c = 1 with colour 2 gives 18.
        const int colour = randomInt(4);
        return 12 + 4 * c + colour;
    }
    case 21:
        return 4 + c;
    case 22: {
        const int variant = randomInt(3);
        return 28 + 3 * c + variant;
    }
    case 23: {
        const int variant = randomInt(3);
        const int digitRow = randomInt(3);
        return 40 + 3 * c + variant + 12 * digitRow;
    }
    case 24: {
        // One draw covers four counts of three variants: c = 1 with 7 gives 59.
        const int countAndVariant = randomInt(12);
        return 40 + 12 * c + countAndVariant;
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
        // Redraws for the same slot until the picture is not congruent. In types 11, 12 and 21 the
        // slot alone fixes the picture, so the loop ends only if CongruentSet contains none of
        // 0..11.
        do
            picture = drawPicture(type, i % 4);
        while (isCongruent(picture));
        plan[i] = picture;
    }
    for (int i = 0; i < n; ++i) {
        // Swapping only reorders the pictures, so the shares of the four slots stay: 10 trials
        // hold 3, 3, 2 and 2.
        const int j = randomInt(n);
        std::swap(plan[i], plan[j]);
    }
    return plan;
}

AnswerArrangement arrangeAnswers(int group, int positionMode)
{
    AnswerArrangement arranged;
    // The second number is the picture whose target is k in type 11 or 21: for k = 2 it is 1 or 5.
    for (int k = 1; k <= 4; ++k)
        arranged[k - 1] = {k, group == 1 ? k - 1 : k + 3};
    if (positionMode == 1) {
        for (int swaps = 0; swaps < 4; ++swaps) {
            // Swaps the first place with one of places 1..4, possibly itself, so each value still
            // occurs once.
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
    // Positions start at 1, so 0 can stand for a value that is not arranged.
    return 0;
}

int attendedAttribute(ExerciseType type)
{
    const bool firstOfGroup = type.group == 1 ? (type.version == 1 || type.version == 3)
                                              : (type.version == 1 || type.version == 4);
    // Gives 1 or 2 for group 1 and 3 or 4 otherwise: group 2, version 3 yields 4, matching its
    // count target.
    return (type.group == 1 ? 1 : 3) + (firstOfGroup ? 0 : 1);
}
