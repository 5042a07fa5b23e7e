#pragma once

#include "data/BitmapList.h"
#include "data/JoystickDevice.h"

#include <QByteArray>
#include <QString>

// The data module: the picture lists, the error sound and the joystick, alive for the whole run time.
class TDaten {
public:
    // Draws ButtonList and builds WaveFalsch; the two other lists stay empty until LoadGraphics.
    TDaten();

    BitmapList HauptBMListe;   // stimulus, answer and run-screen pictures (from DATA/<class>/)
    BitmapList SchemeBMPliste; // main-screen pictures, button faces, frame pieces (from DATA/<class>/)
    BitmapList ButtonList;     // faces of every dialog button, built into the program
    QByteArray WaveFalsch;     // the error sound as a RIFF WAVE file (PCM, mono, 22050 Hz, 16 bit)
    JoystickDevice Joystick;   // the first joystick, captured when the main screen is first shown

    // Items a loaded list must hold at least.
    static constexpr int HauptItemCount = 89;
    static constexpr int SchemeItemCount = 33;

    // Loads HauptBMListe and SchemeBMPliste for programState()'s ScreenWidth and Language.
    // False when either list cannot be loaded; the caller reports it and ends the program.
    // After a failure both lists are empty; nothing of a half-done load is kept.
    bool LoadGraphics();

    // The message for a failed LoadGraphics, in the current language.
    static QString loadFailureText();

    // Starts the error sound and returns at once; silent when there is no sound device.
    void playWaveFalsch();
};

TDaten &daten();
