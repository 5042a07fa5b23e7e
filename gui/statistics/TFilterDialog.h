#pragma once

#include "core/files/ProgressChart.h"
#include "gui/common/ReportPrinter.h"
#include "gui/common/TOwnFenster.h"
#include "gui/statistics/StatisticsContext.h"

class PictureButton;
class ProgressChartPlot;
class QComboBox;
class QLabel;
class UserHistory;

// The progress chart: for each run of the chosen exercise group and version one bar of the mean
// reaction time of its correct answers with the deviation stacked on top, labelled with the
// run's number in the file. Opened from the overall statistics on their user's history, whose
// all/today choice it keeps. The chart itself comes from the module tavok_progress_chart,
// loaded when the dialog first shows a chart; without it the dialog says the chart cannot be
// shown and offers nothing to print.
class TFilterDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TFilterDialog(QWidget *parent = nullptr);

    // The history whose runs it draws from its next showing on (it must outlive the showing).
    void hand(UserHistory &history, const StatisticsContext &context);
    // hand() and exec(): the chart of history's runs until it is closed; the dialog's result.
    int showChart(UserHistory &history, const StatisticsContext &context);

    QWidget *ppp = nullptr;
    QLabel *NL1 = nullptr;
    QComboBox *TypCombo = nullptr;
    QLabel *NL2 = nullptr;
    QComboBox *VersionCombo = nullptr;
    PictureButton *AnzeigenButton = nullptr;
    QLabel *FehlerLabel = nullptr;
    // The chart's view, made with the first chart (nullptr before, and when the module is missing).
    QWidget *Chart1 = nullptr;
    PictureButton *cancelbutton = nullptr;
    PictureButton *druckbutton = nullptr;

    // The prtkey text that selects the runs of the last drawing.
    QString TypeFilter;
    // The bars of the last drawing.
    const QList<ChartBar> &bars() const { return m_bars; }
    // The labels under the bars, in order.
    QStringList runLabels() const;
    // Where the chart's module is loaded from (by default progressChartModuleFile(), beside
    // the program); takes effect before the first chart.
    void setChartModule(const QString &file) { m_chartModule = file; }

    void TypComboChange();
    void FillVersionCombo();
    void AnzeigenButtonClick();
    void druckbuttonClick();
    void okbuttonClick();
    void cancelbuttonClick();

    // The chart as a landscape page with the footer under it (the footer shows only in print).
    PrintJob printJob(const QString &footer);

protected:
    void FormShow() override;

private:
    // The chart, made and placed the first time; false when its module cannot be loaded.
    bool makeChart();

    ProgressChartPlot *m_plot = nullptr;
    QString m_chartModule;
    bool m_chartTried = false;
    QList<ChartBar> m_bars;
    UserHistory *m_history = nullptr;
    StatisticsContext m_context;
};

// The one chart dialog, created on first use (as a window of `parent`) and kept to the end.
TFilterDialog &filterDialog(QWidget *parent = nullptr);
