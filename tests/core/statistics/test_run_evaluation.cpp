/*
 * Checks the evaluation of a run's reaction-time trials against figures worked out by hand. Short
 * lists of trials are turned into a RunResult by runOf, evaluateRun fills its statistics in place,
 * and the five resulting columns are compared with the expected ones: column 0 for the whole run,
 * 1 to 4 by right value. A second table tests classifyTrial on single trials. The last tests cover
 * the trial count and use a long pseudo-random run to check that the columns add up and that a
 * second evaluation changes nothing.
 */
#include "core/statistics/RunEvaluation.h"

#include <QList>
#include <QMap>
#include <QTest>

#include <random>

namespace {

using Columns = QMap<int, StatisticsColumn>; // columns not named must stay all zero

// Short form of a trial for the tables: right value, given answer (0 for none), time in ms and the
// value of the other attribute. Rows fill it by position, so the order of the fields must not
// change.
struct T {
    int c, g, t, o;
};

// The rest of the RunResult keeps its defaults, so two calls with the same list give equal runs.
// The mixed test relies on that for its comparison copy.
RunResult runOf(const QList<T> &trials)
{
    RunResult run;
    run.trialCount = int(trials.size());
    for (int i = 0; i < trials.size(); ++i)
        run.trials[i] = {trials[i].c, trials[i].g, trials[i].t, trials[i].o};
    return run;
}

// correct, incorrect, interference, eliminated, correct sum, incorrect sum,
// mean correct, mean incorrect, sd correct, sd incorrect
StatisticsColumn col(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                     std::int32_t f, std::int32_t g, std::int32_t h, std::int32_t i, std::int32_t j)
{
    return {a, b, c, d, e, f, g, h, i, j};
}

} // namespace

// QCOMPARE finds this overload through its argument type and prints its text when columns differ.
// It therefore has to stay outside the unnamed namespace. The returned buffer is released by Qt
// Test.
char *toString(const StatisticsColumn &c)
{
    return QTest::toString(QStringLiteral("ok %1 wrong %2 interf %3 elim %4 sums %5/%6 means %7/%8 sd %9/%10")
                               .arg(c.correct).arg(c.incorrect).arg(c.interference).arg(c.eliminated)
                               .arg(c.correctRtSumMs).arg(c.incorrectRtSumMs).arg(c.meanCorrectMs)
                               .arg(c.meanIncorrectMs).arg(c.sdCorrectMs).arg(c.sdIncorrectMs));
}

// Table columns carry their values as Qt metatypes, so own types must be declared. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(QList<T>)
Q_DECLARE_METATYPE(TrialClass)

class TestRunEvaluation : public QObject {
    Q_OBJECT

private slots:
    void columns_data()
    {
        QTest::addColumn<QList<T>>("trials");
        QTest::addColumn<Columns>("expected");

        QTest::newRow("empty run") << QList<T>{} << Columns{};
        // The limit of 80 ms itself still eliminates, and 81 in the next row is the first time
        // that counts. An eliminated trial adds nothing to the sums or means.
        QTest::newRow("80 ms is eliminated and counted nowhere else")
            << QList<T>{{1, 1, 80, 2}} << Columns{{0, col(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)}, {1, col(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)}};
        QTest::newRow("81 ms is counted")
            << QList<T>{{1, 1, 81, 2}} << Columns{{0, col(1, 0, 0, 0, 81, 0, 81, 0, 0, 0)}, {1, col(1, 0, 0, 0, 81, 0, 81, 0, 0, 0)}};
        QTest::newRow("every trial eliminated, wrong answers and timeouts too")
            << QList<T>{{1, 1, 50, 2}, {2, 3, 80, 3}, {3, 0, 0, 1}, {4, 4, -7, 1}}
            << Columns{{0, col(0, 0, 0, 4, 0, 0, 0, 0, 0, 0)}, {1, col(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)},
                       {2, col(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)}, {3, col(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)},
                       {4, col(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)}};
        // The sum 1001 / 2 is cut to 500. The squared differences 0 and 1 add up to 1, divided by
        // n - 1 = 1, which gives a deviation of 1.
        QTest::newRow("500 and 501 ms give mean 500 and deviation 1")
            << QList<T>{{2, 2, 500, 1}, {2, 2, 501, 1}}
            << Columns{{0, col(2, 0, 0, 0, 1001, 0, 500, 0, 1, 0)}, {2, col(2, 0, 0, 0, 1001, 0, 500, 0, 1, 0)}};
        QTest::newRow("deviation is taken from the truncated mean")
            // exact mean 500.67 would give 0.58 -> 0; from 500 the squares are 0, 1, 1 -> sqrt(2 / 2) = 1
            << QList<T>{{1, 1, 500, 2}, {1, 1, 501, 2}, {1, 1, 501, 2}}
            << Columns{{0, col(3, 0, 0, 0, 1502, 0, 500, 0, 1, 0)}, {1, col(3, 0, 0, 0, 1502, 0, 500, 0, 1, 0)}};
        QTest::newRow("deviation is cut, not rounded")
            // sqrt(5000) = 70.7
            << QList<T>{{4, 4, 100, 1}, {4, 4, 200, 1}}
            << Columns{{0, col(2, 0, 0, 0, 300, 0, 150, 0, 70, 0)}, {4, col(2, 0, 0, 0, 300, 0, 150, 0, 70, 0)}};
        // With a single answer n - 1 is 0, so the deviation has to be set to 0 without dividing.
        QTest::newRow("one correct answer: its time is the mean, deviation 0")
            << QList<T>{{3, 3, 777, 1}} << Columns{{0, col(1, 0, 0, 0, 777, 0, 777, 0, 0, 0)}, {3, col(1, 0, 0, 0, 777, 0, 777, 0, 0, 0)}};
        // The answer 4 equals the other value 4. Such a trial counts under both incorrect and
        // interference, so interference is a part of the wrong answers and not a class beside
        // them.
        QTest::newRow("wrong answer equal to the other value is interference")
            << QList<T>{{3, 4, 700, 4}} << Columns{{0, col(0, 1, 1, 0, 0, 700, 0, 700, 0, 0)}, {3, col(0, 1, 1, 0, 0, 700, 0, 700, 0, 0)}};
        QTest::newRow("wrong answer equal to neither value is no interference")
            << QList<T>{{3, 2, 700, 4}} << Columns{{0, col(0, 1, 0, 0, 0, 700, 0, 700, 0, 0)}, {3, col(0, 1, 0, 0, 0, 700, 0, 700, 0, 0)}};
        // Right and other value are both 2, so a wrong answer can't match the other one. The mean
        // is 2100 / 3 = 700, and the deviation is sqrt((10000 + 0 + 10000) / 2) = 100.
        QTest::newRow("agreeing attributes never give interference")
            << QList<T>{{2, 1, 600, 2}, {2, 3, 700, 2}, {2, 4, 800, 2}}
            << Columns{{0, col(0, 3, 0, 0, 0, 2100, 0, 700, 0, 100)}, {2, col(0, 3, 0, 0, 0, 2100, 0, 700, 0, 100)}};
        QTest::newRow("two timeouts: mean is the limit, deviation 0")
            << QList<T>{{1, 0, 3000, 2}, {2, 0, 3000, 1}}
            << Columns{{0, col(0, 2, 0, 0, 0, 6000, 0, 3000, 0, 0)}, {1, col(0, 1, 0, 0, 0, 3000, 0, 3000, 0, 0)},
                       {2, col(0, 1, 0, 0, 0, 3000, 0, 3000, 0, 0)}};
        QTest::newRow("timeouts count in n - 1 but add no squared deviation")
            // mean 2000; squares 10^6 + 0 + nothing for the timeout; sqrt(10^6 / (3 - 1)) = 707.1
            << QList<T>{{1, 2, 1000, 3}, {1, 3, 2000, 3}, {1, 0, 3000, 3}}
            << Columns{{0, col(0, 3, 1, 0, 0, 6000, 0, 2000, 0, 707)}, {1, col(0, 3, 1, 0, 0, 6000, 0, 2000, 0, 707)}};
        QTest::newRow("a trial counts in the column of its right value")
            << QList<T>{{3, 2, 650, 1}, {1, 1, 400, 4}}
            << Columns{{0, col(1, 1, 0, 0, 400, 650, 400, 650, 0, 0)}, {1, col(1, 0, 0, 0, 400, 0, 400, 0, 0, 0)},
                       {3, col(0, 1, 0, 0, 0, 650, 0, 650, 0, 0)}};
        // The first three trials are left out entirely, even of column 0. Used as an index, 0
        // would hit the totals, and 5 and -3 would fall outside the columns.
        QTest::newRow("correct value outside 1..4 is skipped")
            << QList<T>{{0, 1, 500, 2}, {5, 5, 500, 1}, {-3, 0, 900, 1}, {1, 1, 600, 2}}
            << Columns{{0, col(1, 0, 0, 0, 600, 0, 600, 0, 0, 0)}, {1, col(1, 0, 0, 0, 600, 0, 600, 0, 0, 0)}};
        // The true sum is 4294967375, stored as the 32-bit maximum 2147483647. The mean must still
        // come from the true sum: a third of it is 1431655791, while the capped one would give
        // only 715827882. The squares add up to about 3.07 * 10^18, which needs 64 bits.
        QTest::newRow("absurd reaction times from a damaged file do not overflow")
            << QList<T>{{1, 1, 2147483647, 2}, {1, 1, 2147483647, 2}, {1, 1, 81, 2}}
            << Columns{{0, col(3, 0, 0, 0, 2147483647, 0, 1431655791, 0, 1239850214, 0)},
                       {1, col(3, 0, 0, 0, 2147483647, 0, 1431655791, 0, 1239850214, 0)}};
    }

    void columns()
    {
        QFETCH(QList<T>, trials);
        QFETCH(Columns, expected);
        RunResult run = runOf(trials);
        evaluateRun(run);
        // All five columns are compared. For a column the row does not name, value(k) returns a
        // zeroed one, so a trial counted in the wrong place is noticed.
        for (int k = 0; k < 5; ++k)
            QCOMPARE(run.statistics.columns[k], expected.value(k));
    }

    void classification_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("o");
        QTest::addColumn<TrialClass>("kind");

        QTest::newRow("correct") << 2 << 2 << 500 << 1 << TrialClass::Correct;
        QTest::newRow("wrong answer") << 2 << 3 << 500 << 1 << TrialClass::Incorrect;
        QTest::newRow("wrong answer of the other value") << 2 << 1 << 500 << 1 << TrialClass::Interference;
        QTest::newRow("no answer in time") << 2 << 0 << 3000 << 1 << TrialClass::Timeout;
        // The answer is right, but at 80 ms the time decides first. In the same way the next row
        // is Eliminated and not Timeout.
        QTest::newRow("elimination comes before everything") << 2 << 2 << 80 << 1 << TrialClass::Eliminated;
        QTest::newRow("a quick timeout is eliminated") << 2 << 0 << 0 << 1 << TrialClass::Eliminated;
        QTest::newRow("agreeing attributes: a wrong answer is no interference") << 2 << 3 << 500 << 2 << TrialClass::Incorrect;
        // The answer equals the right value in this row and the next, so the range check on the
        // right value has to come before that comparison.
        QTest::newRow("correct value 0") << 0 << 0 << 500 << 1 << TrialClass::Invalid;
        QTest::newRow("correct value 5") << 5 << 5 << 500 << 1 << TrialClass::Invalid;
    }

    void classification()
    {
        QFETCH(int, c);
        QFETCH(int, g);
        QFETCH(int, t);
        QFETCH(int, o);
        QFETCH(TrialClass, kind);
        QCOMPARE(classifyTrial(TrialRecord{c, g, t, o}), kind);
    }

    void onlyTrialsUpToTrialCountAreEvaluated()
    {
        RunResult run = runOf({{1, 1, 500, 2}, {1, 2, 900, 2}});
        // The second trial stays in the array but lies beyond the count. If it were read, column 0
        // would show one wrong answer and one interference.
        run.trialCount = 1;
        evaluateRun(run);
        QCOMPARE(run.statistics.columns[0], col(1, 0, 0, 0, 500, 0, 500, 0, 0, 0));
    }

    // A long mixed run: column 0 is the sum of the four value columns, and every trial is
    // correct, incorrect or eliminated. Evaluating twice, over stale figures, changes nothing,
    // and nothing but the figures is touched.
    void mixedRunIsConsistentAndRepeatable()
    {
        // The fixed seed and the plain remainders give the same trials on each platform, which the
        // standard library's distributions would not guarantee.
        std::mt19937 rng(4711);
        QList<T> trials;
        for (int i = 0; i < MaxTrials; ++i) {
            const int c = 1 + int(rng() % 4);
            // Answers run from 0, for none, to 4. Times run from 40 to 3039 ms, so those from 40
            // to 80 supply the eliminated trials.
            trials.append({c, int(rng() % 5), 40 + int(rng() % 3000), 1 + int(rng() % 4)});
        }
        RunResult run = runOf(trials);
        run.prtkey = QStringLiteral("T-132");
        run.statistics.columns[2].sdCorrectMs = 12345; // stale figures must be overwritten
        evaluateRun(run);
        const RunResult once = run;
        evaluateRun(run);
        QCOMPARE(run, once);

        // This copy never goes through evaluateRun and only receives the finished figures. If it
        // equals the evaluated run, the trials, their count and prtkey were left alone.
        RunResult untouched = runOf(trials);
        untouched.prtkey = QStringLiteral("T-132");
        untouched.statistics = run.statistics;
        QCOMPARE(run, untouched);

        const auto &cols = run.statistics.columns;
        // Interference is not added, since those trials are already among the incorrect ones. The
        // sum can reach the full count because the right values are all 1 to 4 and none is
        // skipped.
        QCOMPARE(cols[0].correct + cols[0].incorrect + cols[0].eliminated, run.trialCount);
        // Makes sure that the run holds each kind of trial, so the sums below don't agree merely
        // because they are zero.
        QVERIFY(cols[0].correct > 0 && cols[0].incorrect > 0 && cols[0].eliminated > 0 && cols[0].interference > 0);
        StatisticsColumn sum;
        for (int k = 1; k <= 4; ++k) {
            sum.correct += cols[k].correct;
            sum.incorrect += cols[k].incorrect;
            sum.interference += cols[k].interference;
            sum.eliminated += cols[k].eliminated;
            sum.correctRtSumMs += cols[k].correctRtSumMs;
            sum.incorrectRtSumMs += cols[k].incorrectRtSumMs;
        }
        // Only counts and time sums are compared, because means and deviations of the four columns
        // do not add up to those of the whole run.
        QCOMPARE(sum.correct, cols[0].correct);
        QCOMPARE(sum.incorrect, cols[0].incorrect);
        QCOMPARE(sum.interference, cols[0].interference);
        QCOMPARE(sum.eliminated, cols[0].eliminated);
        QCOMPARE(sum.correctRtSumMs, cols[0].correctRtSumMs);
        QCOMPARE(sum.incorrectRtSumMs, cols[0].incorrectRtSumMs);
    }
};

// The class with Q_OBJECT lives in this source file, so its generated .moc has to be included
// after it, or the meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(TestRunEvaluation)
#include "test_run_evaluation.moc"
