#pragma once

class QWidget;

// Runs one exercise of the given group (1 or 2) from the main screen:
// settings, instructions, the run itself, evaluation and saving.
// Returns when the participant is back on the main screen.
void runExerciseFlow(QWidget *mainWindow, int group);
