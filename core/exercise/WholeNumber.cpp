/*
 * Parses the trimmed text as a decimal int; failure or overflow gives 0.
 */
#include "core/exercise/WholeNumber.h"

int wholeNumberOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}
