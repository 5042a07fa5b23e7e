/*
 * Fills the program state before the main screen is used. The order matters: the language is
 * loaded before it decides on the translators, and the data folder is chosen before its path is
 * passed on to the file steps. Options are loaded last, when folders and sizes are set.
 */
#include "gui/main/StartUp.h"

#include "core/startup/CommandLine.h"
#include "core/exercise/Random.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/startup/StartupPaths.h"
#include "core/startup/DataFolder.h"
#include "core/files/FileModes.h"
#include "core/files/Language.h"
#include "core/files/SafeFile.h"
#include "core/files/UnsavedRunStore.h"

#include <QApplication>
#include <QStandardPaths>

QStringList prepareProgramState(QApplication &app, const CommandLine &cmd, const WorkingSize &size)
{
    ProgramState &state = programState();
    seedRandomFromClock();
    state.env.ProgramFolder = programFolderFor(QCoreApplication::applicationDirPath());
    LoadLanguage();
    if (state.env.Language == English)
        installEnglishTranslators(app);
    SetWordTables();
    const QString configured = configuredDataFolder();
    // The choice also holds the practice flag and what the notices at the end are made from, so it
    // is kept whole.
    const DataFolderChoice dataFolder =
        chooseDataFolder(configured, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         state.env.ProgramFolder, privateDataFolder());
    state.env.BasisPfad = dataFolder.folder;
    state.env.RecoveryFolder = recoveryFolder();
    unsavedRunStore().setFolder(state.env.RecoveryFolder);
    // A folder that is not for practice passes an empty path here.
    FileModes::setPracticeFolder(dataFolder.practice ? dataFolder.folder : QString());
    // Below it, no sub-folder that is a link is followed by any file step.
    setDataFolder(dataFolder.folder);
    // The program starts with no user selected.
    state.session.UserFolder.clear();
    state.session.UserFileName.clear();
    state.env.ScreenWidth = size.width;
    state.env.ScreenHeight = size.height;
    state.env.HostWindow = cmd.hostWindow;
    state.env.Windowed = cmd.windowed;
    LoadOptionen();
    return dataFolderNotices(dataFolder);
}
