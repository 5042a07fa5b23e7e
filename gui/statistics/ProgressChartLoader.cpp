#include "gui/statistics/ProgressChartLoader.h"

#include "gui/statistics/ProgressChartPlot.h"
#include "platform/SharedObjectCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

QString progressChartModuleFile()
{
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(TAVOK_PROGRESS_CHART_MODULE);
}

ProgressChartPlot *makeProgressChartPlot(const QString &moduleFile, QWidget *parent, QString &error)
{
    // Only a file at exactly this path: QLibrary would try other names and, for a relative
    // name, the system's search path.
    if (!QFileInfo(moduleFile).isAbsolute() || !QFileInfo(moduleFile).isFile()) {
        error = QStringLiteral("no file %1").arg(moduleFile);
        return nullptr;
    }
    // A file cut short would be mapped past its end and end the program at its first use.
    if (!platform::sharedObjectComplete(moduleFile, &error))
        return nullptr;
    QLibrary library(moduleFile);
    // The charts it makes live as long as their dialog, which may be to the end of the program.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto make = reinterpret_cast<ProgressChartFactory>(library.resolve(ProgressChartFactoryName));
    if (!make) {
        error = library.errorString();
        return nullptr;
    }
    return make(parent);
}
