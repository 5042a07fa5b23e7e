// libFuzzer target for the user statistics file reader.
//
// Every input is read as a whole file in list mode (with and without the today filter) and
// in block mode (first, second and a block past the end). The first block is then written
// again and read back: what the reader takes from a file must survive a save unchanged.

#include "core/files/UserStatisticsFile.h"
#include "core/files/Windows1252.h"
#include "core/statistics/WordTables.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

const QString Today = QStringLiteral("05.11.2003");

const WordTables &words()
{
    static const WordTables tables = makeWordTables();
    return tables;
}

RunBlocksRead readAll(const QByteArray &bytes, int blockNumber, bool todayFilter, SummaryLineSink *list)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readRunBlocks(buffer,
                         blockNumber > 0 ? RunBlocksQuery::block(blockNumber, Today) : RunBlocksQuery::list(todayFilter, Today),
                         words(), list);
}

QByteArray comparable(const QString &value)
{
    return Windows1252::encode(value).trimmed();
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkSurvivesSave(const RunResult &read)
{
    for (const QString *value : {&read.prname, &read.svdate, &read.svtime, &read.prtkey, &read.info1, &read.info2,
                                 &read.info3, &read.info4, &read.info5}) {
        if (value->contains(u'\r'))
            return; // written as a blank on purpose
    }
    const QByteArray written = runBlockBytes(read);
    const RunBlocksRead again = readAll(written, 1, false, nullptr);
    const RunResult &back = again.lastRun;
    check(again.runCount == 1);
    check(comparable(back.prname) == comparable(read.prname));
    check(comparable(back.svdate) == comparable(read.svdate));
    check(comparable(back.svtime) == comparable(read.svtime));
    check(comparable(back.prtkey) == comparable(read.prtkey));
    check(comparable(back.info1) == comparable(read.info1));
    check(comparable(back.info2) == comparable(read.info2));
    check(comparable(back.info3) == comparable(read.info3));
    check(comparable(back.info4) == comparable(read.info4));
    check(comparable(back.info5) == comparable(read.info5));

    int kept = 0;
    for (int i = 0; i < read.trialCount; ++i) {
        TrialRecord trial = read.trials[i];
        if (trial.correctValue <= 0)
            continue;
        for (std::int32_t *field : {&trial.givenValue, &trial.reactionTimeMs, &trial.otherValue}) {
            if (*field < -999999999)
                *field = -999999999;
        }
        check(kept < back.trialCount && back.trials[kept] == trial);
        ++kept;
    }
    check(back.trialCount == kept);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    StringListSink list;
    int blocks = 0;
    for (const bool todayFilter : {false, true}) {
        blocks = readAll(bytes, 0, todayFilter, &list).runCount;
        // At most one list line per line of the file; CR, LF, CR LF and CR CR LF each end one.
        check(list.lines.size() <= bytes.count('\n') + bytes.count('\r') + 1);
    }
    for (const int blockNumber : {2, 1000000}) {
        const RunBlocksRead read = readAll(bytes, blockNumber, false, nullptr);
        check(read.runCount == std::min(blocks, blockNumber));
        check(read.lastRun.trialCount >= 0 && read.lastRun.trialCount <= MaxTrials);
    }
    if (blocks >= 1) {
        const RunBlocksRead read = readAll(bytes, 1, false, nullptr);
        check(read.runCount == 1);
        checkSurvivesSave(read.lastRun);
    }
    return 0;
}
