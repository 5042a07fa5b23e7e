#pragma once

#include <QString>

// The installer that lies beside the launcher. folder is the launcher's own folder; a
// slash is appended when it does not end in one, an empty folder stays empty and then
// means the current folder (never a search along PATH).
QString setupProgramFor(const QString &folder);

// Starts the installer as a process of its own, in the launcher's folder, without waiting
// for it. Whether it could be started is not looked at.
void startSetupProgram(const QString &folder);
