// Times the statistics file reader on generated user files of 400, 4000 and 40000 runs:
// list mode (the overall statistics list), and block mode for the last block (one "Details"
// on the newest run). Reading should grow linearly: about 10 times the time per step.
// Then on files of 3 runs followed by one line of 16 MiB and of 64 MiB (no line end in it),
// which should take about 4 times as long, and on a sparse file of 1 GiB of NUL bytes.
//
//   bench_statsfile [--largest RUNS] [FOLDER]
//
// The files are generated into FOLDER (default a temporary one); --largest sets the largest
// file (the others a tenth and a hundredth of it), small for a quick run that only shows the
// benchmark still works.

#include "BenchArguments.h"
#include "BestOf.h"
#include "UserFileGenerator.h"

#include "core/files/UserStatisticsFile.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const WordTables words = makeWordTables();

    QTemporaryDir temporary;
    const BenchArguments arguments = benchArguments(argc, argv, 40000);
    if (!arguments.ok) {
        std::fprintf(stderr, "usage: %s [--largest RUNS] [FOLDER]\n", argv[0]);
        return 2;
    }
    const QString folder = arguments.folder.isEmpty() ? temporary.path() : arguments.folder;
    QDir().mkpath(folder);

    const int sizes[] = {arguments.largest / 100, arguments.largest / 10, arguments.largest};
    double listMs[3] = {};
    double blockMs[3] = {};
    std::printf("%8s %10s %8s %12s %12s %14s\n", "runs", "MB", "lines", "list ms", "last block ms", "us per run");
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + QStringLiteral("/user%1.dat").arg(sizes[i]);
        if (!writeUserFile(path, sizes[i], 20031105u + uint(i))) {
            std::fprintf(stderr, "bench_statsfile: cannot write %s\n", qPrintable(path));
            return 1;
        }
        const int repeats = sizes[i] >= 40000 ? 3 : 10;
        StringListSink list;
        int runCount = 0;
        listMs[i] = bestOf(repeats, [&] {
            runCount = readRunBlocksFile(path, RunBlocksQuery::list(), words, &list).runCount;
        });
        if (list.lines.size() != sizes[i] || runCount != sizes[i]) {
            std::fprintf(stderr, "bench_statsfile: read %lld lines of %d runs\n", qlonglong(list.lines.size()), sizes[i]);
            return 1;
        }
        blockMs[i] = bestOf(repeats, [&] { readRunBlocksFile(path, RunBlocksQuery::block(sizes[i]), words, nullptr); });
        std::printf("%8d %10.1f %8lld %12.2f %12.2f %14.2f\n", sizes[i], double(QFileInfo(path).size()) / 1e6,
                    qlonglong(list.lines.size()), listMs[i], blockMs[i], listMs[i] * 1000.0 / sizes[i]);
    }
    std::printf("list mode ratios:  4000/400 = %.1f, 40000/4000 = %.1f (linear: 10)\n", listMs[1] / listMs[0],
                listMs[2] / listMs[1]);
    std::printf("block mode ratios: 4000/400 = %.1f, 40000/4000 = %.1f (linear: 10)\n", blockMs[1] / blockMs[0],
                blockMs[2] / blockMs[1]);

    // A line far longer than any of a statistics file, at the end of three runs.
    const QString three = folder + QStringLiteral("/three.dat");
    if (!writeUserFile(three, 3, 20031105u)) {
        std::fprintf(stderr, "bench_statsfile: cannot write %s\n", qPrintable(three));
        return 1;
    }
    QFile threeFile(three);
    threeFile.open(QIODevice::ReadOnly);
    const QByteArray threeRuns = threeFile.readAll();
    const qint64 mib = arguments.largest >= 40000 ? 16 : 1; // the quick run: 1 and 4 MiB
    double lineMs[2] = {};
    std::printf("%16s %12s\n", "long line MiB", "list ms");
    for (int i = 0; i < 2; ++i) {
        const qint64 length = mib * (i == 0 ? 1 : 4) << 20;
        const QString path = folder + QStringLiteral("/line%1.dat").arg(length >> 20);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(threeRuns) != threeRuns.size()
            || file.write(QByteArray(length, 'x')) != length) {
            std::fprintf(stderr, "bench_statsfile: cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        StringListSink list;
        lineMs[i] = bestOf(3, [&] { readRunBlocksFile(path, RunBlocksQuery::list(), words, &list); });
        if (list.lines.size() != 3) {
            std::fprintf(stderr, "bench_statsfile: %lld lines before the long line\n", qlonglong(list.lines.size()));
            return 1;
        }
        std::printf("%16lld %12.2f\n", qlonglong(length >> 20), lineMs[i]);
        QFile::remove(path);
    }
    std::printf("long line ratio: %.1f (linear: 4)\n", lineMs[1] / lineMs[0]);

    if (arguments.largest >= 40000) {
        // A sparse file: 1 GiB of NUL bytes that take no room on the disk.
        const QString path = folder + QStringLiteral("/sparse.dat");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30)) {
            file.close();
            StringListSink list;
            const double ms = bestOf(2, [&] { readRunBlocksFile(path, RunBlocksQuery::list(), words, &list); });
            std::printf("sparse file of 1 GiB of NUL bytes: %.0f ms\n", ms);
        }
        QFile::remove(path);
    }
    return 0;
}
