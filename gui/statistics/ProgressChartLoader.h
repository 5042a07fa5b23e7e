#pragma once

#include <QString>

class ProgressChartPlot;
class QWidget;

// The file of the progress chart's module beside the program (in the program's own folder,
// never found on a search path or in the current folder).
QString progressChartModuleFile();

// Loads the chart's module from moduleFile (it stays loaded to the end of the program) and makes
// the chart as a child of parent; nullptr when the file cannot be loaded or is not the module,
// with the reason in error.
ProgressChartPlot *makeProgressChartPlot(const QString &moduleFile, QWidget *parent, QString &error);
