#pragma once

#include "core/files/ProgressChart.h"
#include "gui/common/ReportPrinter.h"
#include "gui/common/TOwnFenster.h"
#include "gui/statistics/StatisticsContext.h"

class PictureButton;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QStackedBarSeries;
class QValueAxis;
class UserHistory;

// The progress chart: for each run of the chosen exercise group and version one bar of the mean
// reaction time of its correct answers with the deviation stacked on top, labelled with the
// run's number in the file. Opened from the overall statistics on their user's history, whose
// all/today choice it keeps.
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
    QChartView *Chart1 = nullptr;
    QBarSet *Series1 = nullptr; // mean
    QBarSet *Series2 = nullptr; // deviation, stacked on the mean
    PictureButton *cancelbutton = nullptr;
    PictureButton *druckbutton = nullptr;

    // The prtkey text that selects the runs of the last drawing.
    QString TypeFilter;
    // The bars of the last drawing.
    const QList<ChartBar> &bars() const { return m_bars; }
    // The labels under the bars, in order.
    QStringList runLabels() const;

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
    void setRunLabels();

    QChart *m_chart = nullptr;
    QStackedBarSeries *m_series = nullptr;
    QValueAxis *m_barAxis = nullptr;
    QValueAxis *m_msAxis = nullptr;
    QList<ChartBar> m_bars;
    UserHistory *m_history = nullptr;
    StatisticsContext m_context;
};

// The one chart dialog, created on first use (as a window of `parent`) and kept to the end.
TFilterDialog &filterDialog(QWidget *parent = nullptr);
