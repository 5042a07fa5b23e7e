#include "gui/main/StartUp.h"

#include "core/startup/CommandLine.h"
#include "core/exercise/Random.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/startup/StartupPaths.h"
#include "core/files/Language.h"

#include <QApplication>
#include <QStandardPaths>

void prepareProgramState(QApplication &app, const CommandLine &cmd, const WorkingSize &size)
{
    ProgramState &state = programState();
    seedRandomFromClock();
    state.env.ProgramFolder = programFolderFor(QCoreApplication::applicationDirPath());
    LoadLanguage();
    if (state.env.Language == English)
        installEnglishTranslators(app);
    SetWordTables();
    state.env.BasisPfad = prepareBasisPfad(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                           state.env.ProgramFolder);
    state.session.UserFolder.clear();
    state.session.UserFileName.clear();
    state.env.ScreenWidth = size.width;
    state.env.ScreenHeight = size.height;
    state.env.HostWindow = cmd.hostWindow;
    state.env.Windowed = cmd.windowed;
    LoadOptionen();
}
