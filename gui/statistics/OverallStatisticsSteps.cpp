#include "gui/statistics/OverallStatisticsSteps.h"

#include "app/ProgramState.h"
#include "app/UserHistory.h"
#include "core/files/SummaryLineModel.h"
#include "core/files/SafeFile.h"
#include "core/files/UserStatisticsFile.h"
#include "gui/statistics/TGesamtstatistikDialog.h"
#include "gui/common/Meldungsfenster.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("GesamtstatistikbuttonClick", text);
}

} // namespace

int GesamtstatistikbuttonClick(QWidget *mainWindow)
{
    SessionState &session = programState().session;
    session.todayOnly = false;
    // A link or a FIFO of the user's name (or a folder on the way that is a link) is there, but no
    // file: the list says why it cannot be read.
    if (session.UserFileName.isEmpty()
        || SafeFile::openExisting(currentUserFilePath(), SafeFile::Access::Read).error().kind == FileError::Missing) {
        Meldungsfenster(tr("Es ist noch kein Benutzer angemeldet."), tr("Hinweis"), false, true, 4);
        return 0;
    }

    const RunResult kept = session.lastRun;
    TGesamtstatistikDialog &dialog = gesamtstatistikDialog(mainWindow);
    const RunFileStatus status = dialog.fillList(false);
    dialog.runCountAtOpen = 0;
    int result = 0;
    if (status == RunFileStatus::Unreadable) {
        TGesamtstatistikDialog::showUnreadableFile(currentUserFilePath());
    } else if (dialog.Lines->rowCount() == 0) {
        Meldungsfenster(tr("Es liegen noch keine Statistiken für den angemeldeten Benutzer vor."), tr("Hinweis"), false,
                        true, 4);
    } else {
        dialog.runCountAtOpen = session.runCount;
        result = dialog.exec();
    }
    session.lastRun = kept;
    return result;
}
