#pragma once

class QApplication;
struct CommandLine;
struct WorkingSize;

// Start-up preparation: random seed, program and data folders, language, working size, options.
// Installs the English texts when the language file asks for English.
void prepareProgramState(QApplication &app, const CommandLine &cmd, const WorkingSize &size);
