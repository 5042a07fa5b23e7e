// Placeholder until the run screen exists.
#include "exercise/ExerciseFlow.h"

void runExerciseFlow(QWidget *, int)
{
}
