#pragma once

// The drawing of the progress chart, kept in a module of its own (tavok_progress_chart, beside
// the program) that the chart dialog loads the first time it shows a chart. The module is the
// only part of Tavok that uses Qt Charts: linked into the program, Qt Charts and the OpenGL
// libraries it brings would be loaded before the first window at every start.
//
// The module and the program are built together from the same sources, so this class is the
// whole contract between them: the program calls the module's one exported function by the
// name ProgressChartFactoryName and talks to what it returns through these virtual functions.

#include "core/files/ProgressChart.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;
class QWidget;

class ProgressChartPlot {
public:
    // The chart's widget, a child of the parent it was made with; its parent deletes it (and
    // this object with it).
    virtual QWidget *widget() = 0;
    // The legend's names of the mean's bars and of the deviation's stacked on them.
    virtual void setSeriesNames(const QString &mean, const QString &deviation) = 0;
    // One bar for each entry, in order, labelled under it with its run number; the time axis
    // runs from 0 to a round number above the highest bar.
    virtual void setBars(const QList<ChartBar> &bars) = 0;
    // The labels under the bars, in order.
    virtual QStringList runLabels() const = 0;
    // The chart as it is on the screen, scaled into target (for the printed page).
    virtual void paint(QPainter &painter, const QRectF &target) = 0;

protected:
    ~ProgressChartPlot() = default;
};

// The module's exported function: makes the chart (its widget named "Chart1") as a child of
// parent.
using ProgressChartFactory = ProgressChartPlot *(*)(QWidget *parent);
inline constexpr char ProgressChartFactoryName[] = "tavokMakeProgressChart";
