#pragma once

#include <functional>

class QWidget;
class TDurchgangDialog;

// Runs one exercise of the given group (1 or 2) from the main screen:
// settings, instructions, the run itself, evaluation and saving.
// Returns when the participant is back on the main screen, with the run screen's result:
// 1 a run was produced and evaluated (it is lastRun now), 2 the run was dropped.
int runExerciseFlow(QWidget *mainWindow, int group);

// For tests: called with every run screen the flow opens, just before it is shown, so a test
// can follow its signals and give it keys without watching for the window.
void setRunScreenHook(std::function<void(TDurchgangDialog &)> hook);
