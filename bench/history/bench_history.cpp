// Times the overall statistics and the progress chart on generated user files of 400, 4000 and
// 40000 runs: opening the list dialog (reading the file into the list and showing it) and
// drawing the chart of all runs (one pass over the file, the bars, the painted chart). Both
// should grow linearly: about 10 times the time per step.
//
//   QT_QPA_PLATFORM=offscreen bench_history [--largest RUNS] [FOLDER]
//
// Files go to FOLDER (default a temporary one); --largest sets the largest file (the others a
// tenth and a hundredth of it), small for a quick run that only shows the benchmark still works.

#include "BenchArguments.h"
#include "BestOf.h"
#include "UserFileGenerator.h"

#include "gui/statistics/TFilterDialog.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "app/UserHistory.h"
#include "core/statistics/WordTables.h"
#include "core/files/SummaryLineModel.h"
#include "gui/statistics/TGesamtstatistikDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetWordTables();
    QTemporaryDir temporary;
    const BenchArguments arguments = benchArguments(argc, argv, 40000);
    if (!arguments.ok) {
        std::fprintf(stderr, "usage: %s [--largest RUNS] [FOLDER]\n", argv[0]);
        return 2;
    }
    const QString folder = arguments.folder.isEmpty() ? temporary.path() : arguments.folder;
    QDir().mkpath(folder);

    SessionState &session = programState().session;
    session.UserFolder = folder + u'/';
    TGesamtstatistikDialog &list = gesamtstatistikDialog();
    TFilterDialog &chart = filterDialog();

    const int sizes[] = {arguments.largest / 100, arguments.largest / 10, arguments.largest};
    double openMs[3] = {};
    double chartMs[3] = {};
    double passMs[3] = {};
    std::printf("%8s %8s %14s %14s %14s\n", "runs", "MB", "open list ms", "draw chart ms", "of it: pass ms");
    for (int i = 0; i < 3; ++i) {
        session.UserFileName = QStringLiteral("user%1.dat").arg(sizes[i]);
        const QString path = session.UserFolder + session.UserFileName;
        if (!writeUserFile(path, sizes[i], 20031105u + uint(i))) {
            std::fprintf(stderr, "bench_history: cannot write %s\n", qPrintable(path));
            return 1;
        }
        const int repeats = sizes[i] >= 40000 ? 2 : 5;
        const auto history = std::make_shared<UserHistory>(path, session.UserFileName, session.lastRun);
        const StatisticsContext context{session.UserFileName, programState().env.words, programState().env.BasisPfad};
        list.hand(history, context, {});
        chart.hand(*history, context);
        openMs[i] = bestOf(repeats, [&] {
            list.fillList(false);
            list.show(); // FormShow selects the newest line
            list.StatistikListBox->viewport()->grab();
            list.hide();
        });
        if (list.Lines->rowCount() != sizes[i]) {
            std::fprintf(stderr, "bench_history: %d lines for %d runs\n", list.Lines->rowCount(), sizes[i]);
            return 1;
        }
        history->runCount = sizes[i];
        chart.show(); // draws once
        chartMs[i] = bestOf(repeats, [&] {
            chart.AnzeigenButtonClick();
            chart.Chart1->grab();
        });
        chart.hide();
        passMs[i] = bestOf(repeats, [&] {
            history->runCount = sizes[i];
            history->readChart(0, 0);
        });
        if (chart.bars().size() != sizes[i]) {
            std::fprintf(stderr, "bench_history: %lld bars for %d runs\n", qlonglong(chart.bars().size()), sizes[i]);
            return 1;
        }
        std::printf("%8d %8.1f %14.1f %14.1f %14.1f\n", sizes[i], double(QFileInfo(path).size()) / 1e6, openMs[i],
                    chartMs[i], passMs[i]);
        std::fflush(stdout);
    }
    std::printf("open list ratios:  4000/400 = %.1f, 40000/4000 = %.1f (linear: 10)\n", openMs[1] / openMs[0],
                openMs[2] / openMs[1]);
    std::printf("draw chart ratios: 4000/400 = %.1f, 40000/4000 = %.1f (linear: 10)\n", chartMs[1] / chartMs[0],
                chartMs[2] / chartMs[1]);
    return 0;
}
