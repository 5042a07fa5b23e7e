#pragma once

// What the participant chose for the next run.
struct RunSettings {
    int group = 1;          // 1 colours/words, 2 digits/counts
    int version = 1;        // 1..4
    int timeLimitMs = 3000; // 500..5000
    int trialCount = 20;    // 4..200, a multiple of 4
    int feedbackMode = 1;   // 1 optical, 2 acoustic
    int positionMode = 2;   // 1 random, 2 fixed
};

enum FeedbackMode { OpticalFeedback = 1, AcousticFeedback = 2 };
enum PositionMode { RandomPositions = 1, FixedPositions = 2 };
