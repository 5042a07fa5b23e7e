// The exercise catalogue: what the pictures mean per type, the plan's properties and
// the order of its draws, and the placing of the answers.
#include "core/exercise/TrialPlan.h"
#include "support/TestRandom.h"

#include <QSet>
#include <QTest>
#include <map>

namespace {

// What a picture shows, read from the picture numbering (not from the stimulus table).
struct PictureContent {
    int colour = 0; // print colour or colour patch 1..4
    int word = 0;   // colour word 1..4
    int digit = 0;  // digit 1..4
    int count = 0;  // number of dots or of digit copies 1..4
    int variant = -1;
};

PictureContent contentOf(int s)
{
    PictureContent p;
    if (s >= 0 && s <= 3) {
        p.colour = s + 1;
    } else if (s >= 4 && s <= 7) {
        p.digit = s - 3;
    } else if (s >= 8 && s <= 11) {
        p.word = s - 7;
    } else if (s >= 12 && s <= 27) {
        p.word = (s - 12) / 4 + 1;
        p.colour = (s - 12) % 4 + 1;
    } else if (s >= 28 && s <= 39) {
        p.count = (s - 28) / 3 + 1;
        p.variant = (s - 28) % 3;
    } else if (s >= 40 && s <= 87) {
        const int rest = s - 40;
        p.digit = rest / 12 + 1;
        p.count = (rest % 12) / 3 + 1;
        p.variant = rest % 3;
    }
    return p;
}

// The attended and the ignored attribute of a picture in a type (0 = none).
std::pair<int, int> attributesFor(ExerciseType type, const PictureContent &p)
{
    switch (type.group * 10 + type.version) {
    case 11: return {p.colour, 0};
    case 12: return {p.word, 0};
    case 13: return {p.colour, p.word};
    case 14: return {p.word, p.colour};
    case 21: return {p.digit, 0};
    case 22: return {p.count, 0};
    case 23: return {p.count, p.digit};
    case 24: return {p.digit, p.count};
    }
    return {0, 0};
}

// Pictures a type may show at all.
QSet<int> picturesOf(ExerciseType type)
{
    QSet<int> set;
    auto range = [&set](int from, int to) {
        for (int s = from; s <= to; ++s)
            set.insert(s);
    };
    switch (type.group * 10 + type.version) {
    case 11: range(0, 3); break;
    case 12: range(8, 11); break;
    case 13: case 14: range(12, 27); break;
    case 21: range(4, 7); break;
    case 22: range(28, 39); break;
    case 23: case 24: range(40, 87); break;
    }
    return set;
}

void addAllTypes()
{
    for (int group = 1; group <= 2; ++group)
        for (int version = 1; version <= 4; ++version)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(group).arg(version))) << ExerciseType{group, version};
}

} // namespace

Q_DECLARE_METATYPE(ExerciseType)

class TestTrialPlan : public QObject {
    Q_OBJECT

private slots:
    void stimulusTableMatchesPictures_data();
    void stimulusTableMatchesPictures();
    void planProperties_data();
    void planProperties();
    void ignoredAttributeDistribution_data();
    void ignoredAttributeDistribution();
    void variantsUniform_data();
    void variantsUniform();
    void drawOrder_data();
    void drawOrder();
    void shuffleMovesTargets();
    void arrangeAnswers_data();
    void arrangeAnswers();
    void arrangeAnswersDrawOrder_data();
    void arrangeAnswersDrawOrder();
    void attendedAttributeLabels_data();
    void attendedAttributeLabels();
};

void TestTrialPlan::stimulusTableMatchesPictures_data()
{
    QTest::addColumn<ExerciseType>("type");
    addAllTypes();
}

// Every picture of the type: the right answer is its attended attribute, the other value
// its ignored one (the attended one again when there is no conflict), and the pictures of
// other types are left untouched.
void TestTrialPlan::stimulusTableMatchesPictures()
{
    QFETCH(ExerciseType, type);
    StimulusTable table;
    table.fill(StimulusEntry{-7, -7});
    fillStimulusTable(table, type);
    const QSet<int> own = picturesOf(type);
    for (int s = 0; s < StimulusPictureCount; ++s) {
        if (!own.contains(s)) {
            QCOMPARE(table[s].targetValue, -7);
            continue;
        }
        const auto [attended, ignored] = attributesFor(type, contentOf(s));
        QVERIFY2(table[s].targetValue == attended, qPrintable(QStringLiteral("picture %1").arg(s)));
        QVERIFY2(table[s].otherValue == (ignored ? ignored : attended), qPrintable(QStringLiteral("picture %1").arg(s)));
    }
}

void TestTrialPlan::planProperties_data()
{
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<int>("trials");
    for (int trials : {4, 200})
        for (int group = 1; group <= 2; ++group)
            for (int version = 1; version <= 4; ++version)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2 N=%3").arg(group).arg(version).arg(trials)))
                    << ExerciseType{group, version} << trials;
}

// Each right answer exactly N/4 times; only the type's own pictures; never a congruent
// picture (conflict versions show only pictures whose two attributes differ); in 1/3 and
// 2/3 the ignored attribute is never 4.
void TestTrialPlan::planProperties()
{
    QFETCH(ExerciseType, type);
    QFETCH(int, trials);
    const QSet<int> own = picturesOf(type);
    const bool conflict = type.version >= 3;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        ScopedRandomSource scope(random);
        const TrialPlan plan = buildTrialPlan(type, trials);
        QCOMPARE(int(plan.size()), trials);
        std::map<int, int> perTarget;
        for (int picture : plan) {
            QVERIFY2(own.contains(picture), qPrintable(QStringLiteral("picture %1").arg(picture)));
            QVERIFY2(!isCongruent(picture), qPrintable(QStringLiteral("congruent picture %1").arg(picture)));
            const auto [attended, ignored] = attributesFor(type, contentOf(picture));
            if (conflict)
                QVERIFY(ignored != attended);
            if (type.version == 3)
                QVERIFY2(ignored != 4, qPrintable(QStringLiteral("picture %1").arg(picture)));
            ++perTarget[attended];
        }
        for (int value = 1; value <= 4; ++value)
            QCOMPARE(perTarget[value], trials / 4);
    }
}

void TestTrialPlan::ignoredAttributeDistribution_data()
{
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<bool>("fromThreeRows");
    QTest::newRow("1/3 word from 1..3") << ExerciseType{1, 3} << true;
    QTest::newRow("2/3 digit from 1..3") << ExerciseType{2, 3} << true;
    QTest::newRow("1/4 colour uniform") << ExerciseType{1, 4} << false;
    QTest::newRow("2/4 count uniform") << ExerciseType{2, 4} << false;
}

// Seeded, with a bound far wider than chance (about 7 standard deviations): per right
// answer, how often each ignored value comes. Three-row types: target 4 gets 1, 2, 3
// alike; targets 1..3 each of the two other values below 4 alike. Otherwise each of the
// three values different from the target alike.
void TestTrialPlan::ignoredAttributeDistribution()
{
    QFETCH(ExerciseType, type);
    QFETCH(bool, fromThreeRows);
    SeededRandom random(20240601);
    ScopedRandomSource scope(random);
    int counts[5][5] = {};
    for (int run = 0; run < 240; ++run) {
        for (int picture : buildTrialPlan(type, 200)) {
            const auto [attended, ignored] = attributesFor(type, contentOf(picture));
            ++counts[attended][ignored];
        }
    }
    const int perTarget = 240 * 200 / 4;
    for (int target = 1; target <= 4; ++target) {
        QList<int> expectedOthers;
        for (int other = 1; other <= 4; ++other) {
            if (other == target || (fromThreeRows && other == 4))
                continue;
            expectedOthers.append(other);
        }
        const double expected = double(perTarget) / expectedOthers.size();
        for (int other = 1; other <= 4; ++other) {
            const int observed = counts[target][other];
            const QString where = QStringLiteral("target %1 other %2: %3 (expected %4)")
                                      .arg(target).arg(other).arg(observed).arg(expected);
            if (expectedOthers.contains(other))
                QVERIFY2(std::abs(observed - expected) < 0.1 * expected, qPrintable(where));
            else
                QVERIFY2(observed == 0, qPrintable(where));
        }
    }
}

void TestTrialPlan::variantsUniform_data()
{
    QTest::addColumn<ExerciseType>("type");
    QTest::newRow("2/2") << ExerciseType{2, 2};
    QTest::newRow("2/3") << ExerciseType{2, 3};
    QTest::newRow("2/4") << ExerciseType{2, 4};
}

// The three pictures of the same content come alike often, for every right answer.
void TestTrialPlan::variantsUniform()
{
    QFETCH(ExerciseType, type);
    SeededRandom random(77);
    ScopedRandomSource scope(random);
    int counts[5][3] = {};
    for (int run = 0; run < 240; ++run) {
        for (int picture : buildTrialPlan(type, 200)) {
            const PictureContent content = contentOf(picture);
            QVERIFY(content.variant >= 0 && content.variant <= 2);
            ++counts[attributesFor(type, content).first][content.variant];
        }
    }
    const double expected = 240.0 * 200 / 4 / 3;
    for (int target = 1; target <= 4; ++target)
        for (int variant = 0; variant < 3; ++variant)
            QVERIFY2(std::abs(counts[target][variant] - expected) < 0.1 * expected,
                     qPrintable(QStringLiteral("target %1 variant %2: %3").arg(target).arg(variant).arg(counts[target][variant])));
}

void TestTrialPlan::drawOrder_data()
{
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("expectedRanges");
    QTest::addColumn<QList<int>>("expectedPlan");

    // Trial c = 0 first draws word row 0 (word 1 in colour 1, congruent) and draws again.
    // Shuffle: j = 0 every time: [16,21,14,23] -> [21,16,14,23] -> [14,16,21,23] -> [23,16,21,14].
    QTest::newRow("1/3 congruent redrawn, shuffle swaps")
        << ExerciseType{1, 3} << QList<int>{0, 1, 2, 0, 2, 0, 0, 0, 0}
        << QList<int>{3, 3, 3, 3, 3, 4, 4, 4, 4} << QList<int>{23, 16, 21, 14};
    // Print colour drawn from 4: c = 1 first draws colour 2 (word 2 printed in colour 2, congruent
    // at 17) and draws again.
    QTest::newRow("1/4 congruent redrawn")
        << ExerciseType{1, 4} << QList<int>{1, 1, 2, 0, 1, 0, 1, 2, 3}
        << QList<int>{4, 4, 4, 4, 4, 4, 4, 4, 4} << QList<int>{13, 18, 20, 25};
    // The variant is drawn before the digit row: c = 0 draws j 2, row 1 -> 54;
    // c = 2 first gives 71 (digit 3 three times, congruent) and is drawn again -> 58.
    QTest::newRow("2/3 variant before digit")
        << ExerciseType{2, 3} << QList<int>{2, 1, 0, 0, 1, 2, 0, 1, 1, 2, 0, 1, 2, 3}
        << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4} << QList<int>{54, 43, 58, 74};
    QTest::newRow("2/4 congruent redrawn")
        << ExerciseType{2, 4} << QList<int>{0, 5, 11, 4, 0, 0, 3, 2, 1}
        << QList<int>{12, 12, 12, 12, 12, 4, 4, 4, 4} << QList<int>{45, 63, 68, 76};
    QTest::newRow("2/2 variant per trial")
        << ExerciseType{2, 2} << QList<int>{2, 0, 1, 2, 3, 2, 2, 3}
        << QList<int>{3, 3, 3, 3, 4, 4, 4, 4} << QList<int>{39, 35, 31, 30};
    QTest::newRow("1/1 no picture draws")
        << ExerciseType{1, 1} << QList<int>{0, 1, 2, 3} << QList<int>{4, 4, 4, 4} << QList<int>{0, 1, 2, 3};
}

// The draws come in the stated order, so a seeded generator gives the same plan everywhere.
void TestTrialPlan::drawOrder()
{
    QFETCH(ExerciseType, type);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, expectedRanges);
    QFETCH(QList<int>, expectedPlan);
    ScriptedRandom random(draws);
    ScopedRandomSource scope(random);
    const TrialPlan plan = buildTrialPlan(type, 4);
    QCOMPARE(random.requested, expectedRanges);
    QVERIFY(random.exhausted());
    QCOMPARE(QList<int>(plan.begin(), plan.end()), expectedPlan);
}

// N = 4 gives each right answer once, in shuffled order: over many seeds the first trial
// asks for every value.
void TestTrialPlan::shuffleMovesTargets()
{
    StimulusTable table;
    fillStimulusTable(table, {2, 1});
    QSet<int> firstTargets;
    int unshuffled = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        ScopedRandomSource scope(random);
        const TrialPlan plan = buildTrialPlan({2, 1}, 4);
        firstTargets.insert(table[plan[0]].targetValue);
        unshuffled += plan == TrialPlan{4, 5, 6, 7};
    }
    QCOMPARE(firstTargets, (QSet<int>{1, 2, 3, 4}));
    QVERIFY(unshuffled < 40);
}

void TestTrialPlan::arrangeAnswers_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("positionMode");
    QTest::addColumn<int>("firstPicture");
    QTest::newRow("colours fixed") << 1 << 2 << 0;
    QTest::newRow("digits fixed") << 2 << 2 << 4;
    QTest::newRow("colours random") << 1 << 1 << 0;
    QTest::newRow("digits random") << 2 << 1 << 4;
}

// Fixed: value k at position k in every trial, no draws. Random: always the four values
// with their own pictures, the right answer reaches every position, and two trials in a
// row can stand alike.
void TestTrialPlan::arrangeAnswers()
{
    QFETCH(int, group);
    QFETCH(int, positionMode);
    QFETCH(int, firstPicture);
    ScriptedRandom counting({});
    SeededRandom seeded(5);
    RandomSource &source = positionMode == 2 ? static_cast<RandomSource &>(counting) : seeded;
    ScopedRandomSource scope(source);

    QSet<int> positionsOfValue1;
    int sameAsBefore = 0;
    AnswerArrangement previous{};
    for (int trial = 0; trial < 400; ++trial) {
        const AnswerArrangement arranged = ::arrangeAnswers(group, positionMode);
        QSet<int> values;
        for (int position = 1; position <= 4; ++position) {
            const AnswerSlot &slot = arranged[position - 1];
            values.insert(slot.value);
            QCOMPARE(slot.picture, firstPicture + slot.value - 1);
            if (positionMode == 2)
                QCOMPARE(slot.value, position);
        }
        QCOMPARE(values, (QSet<int>{1, 2, 3, 4}));
        positionsOfValue1.insert(positionOfValue(arranged, 1));
        if (trial > 0 && arranged[0].value == previous[0].value && arranged[1].value == previous[1].value
            && arranged[2].value == previous[2].value)
            ++sameAsBefore;
        previous = arranged;
    }
    if (positionMode == 2) {
        QVERIFY(counting.requested.isEmpty());
        QCOMPARE(positionsOfValue1, QSet<int>{1});
    } else {
        QCOMPARE(positionsOfValue1, (QSet<int>{1, 2, 3, 4}));
        QVERIFY(sameAsBefore > 0);
    }
}

void TestTrialPlan::arrangeAnswersDrawOrder_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("valuesByPosition");
    // Swaps of slot 1 with 2, 4, 1, 3: [2,1,3,4] [4,1,3,2] [4,1,3,2] [3,1,4,2].
    QTest::newRow("four swaps with slot 1") << QList<int>{1, 3, 0, 2} << QList<int>{3, 1, 4, 2};
    QTest::newRow("all swaps with itself") << QList<int>{0, 0, 0, 0} << QList<int>{1, 2, 3, 4};
    QTest::newRow("swap there and back") << QList<int>{3, 3, 1, 1} << QList<int>{1, 2, 3, 4};
}

void TestTrialPlan::arrangeAnswersDrawOrder()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, valuesByPosition);
    ScriptedRandom random(draws);
    ScopedRandomSource scope(random);
    const AnswerArrangement arranged = ::arrangeAnswers(1, 1);
    QCOMPARE(random.requested, (QList<int>{4, 4, 4, 4}));
    QList<int> values;
    for (const AnswerSlot &slot : arranged)
        values.append(slot.value);
    QCOMPARE(values, valuesByPosition);
}

void TestTrialPlan::attendedAttributeLabels_data()
{
    QTest::addColumn<ExerciseType>("type");
    QTest::addColumn<int>("entry");
    QTest::newRow("1/1 Farbe") << ExerciseType{1, 1} << 1;
    QTest::newRow("1/2 Wort") << ExerciseType{1, 2} << 2;
    QTest::newRow("1/3 Farbe") << ExerciseType{1, 3} << 1;
    QTest::newRow("1/4 Wort") << ExerciseType{1, 4} << 2;
    QTest::newRow("2/1 Zahl") << ExerciseType{2, 1} << 3;
    QTest::newRow("2/2 Anzahl") << ExerciseType{2, 2} << 4;
    QTest::newRow("2/3 Anzahl") << ExerciseType{2, 3} << 4;
    QTest::newRow("2/4 Zahl") << ExerciseType{2, 4} << 3;
}

void TestTrialPlan::attendedAttributeLabels()
{
    QFETCH(ExerciseType, type);
    QFETCH(int, entry);
    QCOMPARE(attendedAttribute(type), entry);
}

QTEST_APPLESS_MAIN(TestTrialPlan)
#include "test_trial_plan.moc"
