#pragma once

#include <QStringList>

class QApplication;
struct CommandLine;
struct WorkingSize;

// Start-up preparation: random seed, program and data folders, language, working size, options.
// Installs the English texts when the language file asks for English. Returns the notices to
// show when the configured data folder or the documents folder cannot be used (none otherwise).
QStringList prepareProgramState(QApplication &app, const CommandLine &cmd, const WorkingSize &size);
