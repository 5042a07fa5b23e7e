#pragma once

#include "core/exercise/TrialPlan.h"

#include <QString>

// What the run controller asks of the run screen. The window only shows what it is
// told and forwards keys; every decision is the controller's.
class RunView {
public:
    virtual ~RunView() = default;

    // The four answer pictures at positions 1..4 (top, left, right, bottom), all shown.
    virtual void showAnswers(const AnswerArrangement &arranged) = 0;
    virtual void hideAnswers() = 0;
    // Shows the picture in the middle and paints it before returning, or later; either
    // way the window calls RunController::stimulusPainted() once the picture is on screen.
    virtual void showStimulus(int picture) = 0;
    virtual void hideMiddle() = 0;
    // Hides the middle picture and its four displaced copies.
    virtual void hideStimulus() = 0;
    // The picture halfway towards the answer at position 1..4.
    virtual void showDisplaced(int position, int picture) = 0;
    virtual void setTimeText(const QString &text) = 0;
    virtual void setCountText(const QString &text) = 0;
    virtual void setBarsVisible(bool visible) = 0;
    virtual void playErrorSound() = 0;
    // The screen's one timer, single shot: its tick calls RunController::timerTick().
    virtual void startPhaseTimer(int ms) = 0;
    virtual void stopPhaseTimer() = 0;
    // The notice shown when a run is dropped; returns when it has been closed.
    virtual void showEscapeMessage(const QString &text, const QString &caption) = 0;
    // Ends the screen with DialogResult::Ok (a run was produced) or Cancel (dropped).
    virtual void closeScreen(int result) = 0;
};
