#pragma once

#include "core/statistics/SingleRunTable.h"
#include "gui/common/TOwnFenster.h"
#include "gui/statistics/StatisticsContext.h"
#include "core/statistics/RunResult.h"

#include <array>

class PictureButton;
class QLabel;

// The figures of the run it is handed as a table of eight rows by five columns, with
// printing of the same table as a one-page report and the explanation of the figures.
// Enter asks whether to print, Escape closes. It only shows: it computes nothing and writes
// no file.
class TEinzelstatistikDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TEinzelstatistikDialog(QWidget *parent = nullptr);

    // The run whose figures it shows from its next showing on.
    void hand(const RunResult &run, const StatisticsContext &context);
    // hand() and exec(): run's figures until the dialog is closed; the dialog's result.
    int showRun(const RunResult &run, const StatisticsContext &context);
    // The run shown (or shown last).
    const RunResult &shownRun() const { return m_run; }

    QWidget *ppp = nullptr;
    QWidget *Tabelle = nullptr; // the light table area with its separator lines
    std::array<QLabel *, SingleRunTable::Rows> z{};           // z1 .. z8
    std::array<QLabel *, SingleRunTable::Columns> Color{};    // Color0 .. Color4
    std::array<std::array<QLabel *, SingleRunTable::Columns>, SingleRunTable::Rows> values{}; // ri0 .. el4
    PictureButton *ErklButton = nullptr;
    PictureButton *okbutton = nullptr;
    PictureButton *cancelbutton = nullptr;

    // The print step: asks, fills the report from what the dialog shows, prints, confirms.
    void okbuttonClick();
    void cancelbuttonClick();
    void ErklButtonClick();

protected:
    void FormShow() override;

private:
    RunResult m_run;
    StatisticsContext m_context;
};

// The one single-run statistics dialog, created on first use and kept to the end.
TEinzelstatistikDialog &einzelstatistikDialog(QWidget *parent = nullptr);
