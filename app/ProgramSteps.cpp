/*
 * Connects the plain file, picture and text functions to the one program state: the steps take
 * what they need from programState() and store or return the outcome. Order matters: the folders
 * in env must be set before files are loaded or saved, and env.words before runs are read or
 * named.
 */
#include "app/ProgramSteps.h"

#include "core/pictures/ScreenClass.h"
#include "core/pictures/TDaten.h"
#include "core/files/UserStatisticsFile.h"
#include "app/ProgramState.h"
#include "core/files/Language.h"
#include "core/files/OptionsFile.h"
#include "core/statistics/RunTypeText.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// The hourglass while a file is read, when there is a screen to show it on.
class WaitCursor {
public:
    // The cast gives null without a GUI application, so a read in a console program leaves the
    // cursor alone.
    WaitCursor()
        : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    // Qt stacks override cursors, so a copy would restore one more than was set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_shown;
};

} // namespace

void LoadLanguage()
{
    ProgramEnvironment &env = programState().env;
    env.Language = readLanguageFile(env.ProgramFolder);
}

void SetWordTables()
{
    programState().env.words = makeWordTables();
}

void LoadOptionen()
{
    ProgramState &state = programState();
    state.options = readOptionsFile(state.env.BasisPfad + optionsFileName());
}

FileError SaveOptionen()
{
    const ProgramState &state = programState();
    FileError why;
    writeOptionsFile(state.env.BasisPfad + optionsFileName(), state.options, &why);
    return why;
}

bool LoadGraphics(qreal deviceScale)
{
    const ProgramEnvironment &env = programState().env;
    return daten().LoadGraphics(env.ProgramFolder, screenClass(env.ScreenWidth), env.english(), deviceScale);
}

RunBlocksRead ReadRunBlocks(int blockNumber, bool todayFilter, const QString &path, SummaryLineSink *list,
                            const QString &today, const RunResult &previous)
{
    // Lives until the result has been built, so the cursor comes back on every way out.
    const WaitCursor waitCursor;
    return readRunBlocksFile(path, blockNumber, todayFilter, today, programState().env.words, list, previous);
}

QString RunTypeText(const RunResult &run)
{
    // The second argument picks the overload from core/statistics, so this does not call itself.
    return RunTypeText(run, programState().env.words);
}
