/*
 * focustimeraus has an empty body, so calling it changes nothing.
 */
#include "shell/FocusTimers.h"

void focustimeraus()
{
}
