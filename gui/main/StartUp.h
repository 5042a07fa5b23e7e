#pragma once

#include <QString>

class QApplication;
struct CommandLine;
struct WorkingSize;

// Start-up preparation: random seed, program and data folders, language, working size, options.
// Installs the English texts when the language file asks for English. Returns the notice to
// show when the configured data folder cannot be used (empty otherwise).
QString prepareProgramState(QApplication &app, const CommandLine &cmd, const WorkingSize &size);
