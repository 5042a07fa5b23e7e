#pragma once

#include "gui/common/ReportPrinter.h"

#include <QString>

// Tells the user how a print ended, through the message box: the given confirmation when the
// pages went to the printer, the file's name when they went into a PDF instead, the given
// failure text when nothing came out.
void showPrintOutcome(const PrintOutcome &outcome, const QString &printedText, const QString &printedTitle,
                      const QString &failedText);
