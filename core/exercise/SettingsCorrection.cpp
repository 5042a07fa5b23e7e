/*
 * Turns the dialog's typed text into usable numbers, once for Start and once for closing; text
 * that is no number counts as 0 and so ends at the minimum.
 */
#include "core/exercise/SettingsCorrection.h"

#include <algorithm>

StartDecision decideStart(const QString &countText)
{
    StartDecision decision;
    decision.count = std::max(wholeNumberOf(countText), MinimumTrialCount);
    if (decision.count % 4 == 0) {
        decision.close = true;
        return decision;
    }
    // Rounds down, so 23 becomes 20; the count is at least 4 here, so it cannot fall below 4.
    decision.count -= decision.count % 4;
    decision.corrected = true;
    return decision;
}

ClosingValues correctOnClosing(const QString &timeText, const QString &countText)
{
    ClosingValues values;
    if (!timeText.trimmed().isEmpty())
        values.timeLimitMs = std::clamp(wholeNumberOf(timeText), MinimumTimeLimitMs, MaximumTimeLimitMs);
    if (!countText.trimmed().isEmpty())
        values.trialCount = std::clamp(wholeNumberOf(countText), MinimumTrialCount, MaximumTrialCount);
    return values;
}
