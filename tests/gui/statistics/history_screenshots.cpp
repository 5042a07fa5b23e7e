// Makes the pictures of the user's history in docs/: the overall list, today's list, the chart
// with both series, the chart without data and a page of the printed list.
//
//   QT_QPA_PLATFORM=offscreen history_screenshots DOCS_FOLDER

#include "UserFileGenerator.h"

#include "gui/common/DesignFaces.h"
#include "gui/statistics/TFilterDialog.h"
#include "app/ProgramState.h"
#include "app/UserHistory.h"
#include "app/ProgramSteps.h"
#include "core/statistics/WordTables.h"
#include "core/layout/OverallReport.h"
#include "core/files/PrintTable.h"
#include "core/files/SummaryLineModel.h"
#include "gui/statistics/TGesamtReport.h"
#include "gui/statistics/TGesamtstatistikDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Shows the window and runs the event loop once, so pending layout and paint events are handled
// before grab() renders it to the file. The window stays visible afterwards; the caller hides it.
// Returns false when the image cannot be written.
bool save(QWidget &window, const QString &path)
{
    window.show();
    QCoreApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "cannot write", qPrintable(path));
    return ok;
}

} // namespace

// Builds a user's file in a temporary folder, points the program state at it and drives the real
// dialogs over one shared history. Exits with 0 when each picture succeeded, 1 on a failure and 2
// without a folder argument.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DesignFaces::install();
    if (argc < 2) {
        std::fprintf(stderr, "usage: history_screenshots DOCS_FOLDER\n");
        return 2;
    }
    const QDir docs(QString::fromLocal8Bit(argv[1]));
    SetWordTables();
    QTemporaryDir dir;
    // Paths are built by plain concatenation, so both folders need the trailing slash. The
    // temporary folder is deleted when main returns; only the pictures in docs remain.
    ProgramState &state = programState();
    state.env.BasisPfad = dir.path() + u'/';
    state.session.UserFolder = dir.path() + u'/';
    state.session.UserFileName = QStringLiteral("Anna Maier.dat");

    // Forty runs over some weeks, the last three of today.
    QByteArray bytes = generateUserFile(40, 7u);
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    qsizetype at = bytes.size();
    // Walks backwards from the end: each search starts one byte before the previous match, so
    // three passes reach the last three runs. The date begins 19 bytes after the dollar sign, and
    // ten characters replace ten, so the length stays the same.
    for (int i = 0; i < 3; ++i) {
        at = bytes.lastIndexOf("$ svdate", at - 1);
        bytes.replace(at + 19, 10, today);
    }
    QFile file(state.session.UserFolder + state.session.UserFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    // Closing flushes the buffered bytes, so the history reads a complete file.
    file.close();

    bool ok = true;
    const StatisticsContext context{state.session.UserFileName, state.env.words, state.env.BasisPfad};
    const auto history = std::make_shared<UserHistory>(state.session.UserFolder + state.session.UserFileName,
                                                       state.session.UserFileName, state.session.lastRun);
    TGesamtstatistikDialog &list = gesamtstatistikDialog();
    list.hand(history, context, {});
    list.fillList(false);
    // Keeps the count of the full list, for the chart to restore after the list has switched to
    // today.
    history->runCountAtOpen = history->runCount;
    // The call stands left of && so that an earlier failure does not skip this picture.
    ok = save(list, docs.filePath(QStringLiteral("overall-statistics.png"))) && ok;
    list.TagButtonClick();
    ok = save(list, docs.filePath(QStringLiteral("today-statistics.png"))) && ok;

    const QString table = state.env.BasisPfad + PrintTable::fileName();
    // The table takes the lines the list holds at this moment, so the click has to come before the
    // write.
    list.GesamtButtonClick();
    PrintTable::write(table, list.Lines->lines(), QDate::currentDate());
    list.hide();

    history->todayOnly = false;
    history->runCount = history->runCountAtOpen;
    TFilterDialog &chart = filterDialog();
    chart.hand(*history, context);
    ok = save(chart, docs.filePath(QStringLiteral("progress-chart.png"))) && ok;
    const QString chartPdf = dir.filePath(QStringLiteral("chart.pdf"));
    ok = printToPdf(chart.printJob(chartFooter(state.session.UserFileName, history->lastRead())), chartPdf).status
             == PrintOutcome::SavedAsPdf
         && ok;
    // No extension here: with -singlefile, pdftoppm appends .png itself and adds no page number.
    const QString chartPage = docs.filePath(QStringLiteral("progress-chart-printed"));
    ok = QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                        QStringLiteral("-singlefile"), chartPdf, chartPage}) == 0 && ok;
    std::printf("wrote %s.png\n", qPrintable(chartPage));
    chart.hide();
    // Set while the chart is hidden, so the next show already sees it. The type is chosen before
    // the version because the version list depends on it.
    history->todayOnly = true;
    chart.show();
    chart.TypCombo->setCurrentIndex(2);
    chart.TypComboChange();
    chart.VersionCombo->setCurrentIndex(4);
    chart.AnzeigenButtonClick();
    ok = save(chart, docs.filePath(QStringLiteral("progress-chart-no-data.png"))) && ok;
    chart.hide();

    TGesamtReport &report = gesamtReport();
    report.Name = state.session.UserFileName;
    report.Zeit = overallReportTime(history->lastRead().svdate, history->lastRead().svtime);
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ok = report.printTableToPdf(table, pdf).status == PrintOutcome::SavedAsPdf && ok;
    const QString page = docs.filePath(QStringLiteral("overall-report-page"));
    ok = QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                        QStringLiteral("-singlefile"), pdf, page}) == 0 && ok;
    std::printf("wrote %s.png\n", qPrintable(page));
    return ok ? 0 : 1;
}
