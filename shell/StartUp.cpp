/*
 * Fills the program-wide ProgramState once the application object exists. The steps build on each
 * other: the language is loaded before it decides on the translators, and the options are loaded
 * last, when folders, screen size and host window are already set.
 */
#include "shell/StartUp.h"

#include "shell/CommandLine.h"
#include "shell/ProgramState.h"
#include "shell/Random.h"
#include "shell/StartupPaths.h"
#include "shell/options/Language.h"
#include "shell/options/OptionsFile.h"
#include "shell/options/WordTables.h"

#include <QApplication>
#include <QStandardPaths>

void prepareProgramState(QApplication &app, const CommandLine &cmd, const WorkingSize &size)
{
    ProgramState &state = programState();
    seedRandomFromClock();
    state.ProgramFolder = programFolderFor(QCoreApplication::applicationDirPath());
    LoadLanguage();
    if (state.Language == English)
        installEnglishTranslators(app);
    SetWordTables();
    // ProgramFolder must be set by now: it is the base of the fallback path.
    state.BasisPfad = basisPfadFor(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                   state.ProgramFolder);
    // When the folder cannot be created the program still runs; saving then fails visibly.
    createFolder(state.BasisPfad);
    state.UserFolder.clear();
    state.UserFileName.clear();
    state.ScreenWidth = size.width;
    state.ScreenHeight = size.height;
    state.HostWindow = cmd.hostWindow;
    LoadOptionen();
}
