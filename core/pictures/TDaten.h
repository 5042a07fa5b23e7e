#pragma once

#include "core/pictures/BitmapList.h"
#include "core/devices/JoystickDevice.h"
#include "core/pictures/PictureItems.h"

#include <QByteArray>
#include <QString>

// The data module: the picture lists, the error sound and the joystick, alive for the whole run time.
class TDaten {
public:
    // Draws ButtonList, builds WaveFalsch and opens the sound device; the two other lists
    // stay empty until LoadGraphics.
    TDaten();

    BitmapList HauptBMListe;   // stimulus, answer and run-screen pictures (from DATA/<class>/)
    BitmapList SchemeBMPliste; // main-screen pictures, button faces, frame pieces (from DATA/<class>/)
    BitmapList ButtonList;     // faces of every dialog button, built into the program
    QByteArray WaveFalsch;     // the error sound as a RIFF WAVE file (PCM, mono, 22050 Hz, 16 bit)
    JoystickDevice Joystick;   // the first joystick, captured when the main screen is first shown

    // Items a loaded list must hold at least.
    static constexpr int StimulusItemCount = StimulusItems::Count;
    static constexpr int SchemeItemCount = SchemeItems::Count;

    // Loads HauptBMListe and SchemeBMPliste from DATA/<screenClass>/ below programFolder (which
    // ends with '/'), the English lists when english is set.
    // False when either list cannot be loaded; the caller reports it and ends the program.
    // After a failure both lists are empty; nothing of a half-done load is kept.
    // `deviceScale` is how many device pixels stand for one pixel of the working area: above
    // SharpDrawingScale the pictures of both lists are drawn for the device pixels (the picture
    // generator's drawing, which made the files) instead of being shown enlarged; the files
    // still have to be there and give the sizes.
    bool LoadGraphics(const QString &programFolder, int screenClass, bool english, qreal deviceScale = 1.0);
    static constexpr qreal SharpDrawingScale = 1.5;
    // Starts drawing the pictures that LoadGraphics left for later (those drawn for the device
    // pixels, but for the main screen's); does nothing when none were left.
    void decodeRestInBackground();

    // The message for a failed LoadGraphics, in the current language.
    static QString loadFailureText();

    // Starts the error sound and returns at once; silent when there is no sound device.
    void playErrorSound();

private:
    bool m_restWaits = false;
};

TDaten &daten();
