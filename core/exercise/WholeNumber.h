#pragma once

#include <QString>

// The value of a whole-number edit: its digits, 0 when it holds none.
int wholeNumberOf(const QString &text);
