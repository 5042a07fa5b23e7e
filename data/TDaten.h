#pragma once

#include "data/BitmapList.h"

#include <QString>

// The data module: the picture lists and the error sound, alive for the whole run time.
class TDaten {
public:
    BitmapList HauptBMListe;   // stimulus, answer and run-screen pictures (from DATA/<class>/)
    BitmapList SchemeBMPliste; // main-screen pictures, button faces, frame pieces (from DATA/<class>/)
    BitmapList ButtonList;     // faces of every dialog button, built into the program

    // Loads HauptBMListe and SchemeBMPliste for programState()'s ScreenWidth and Language.
    // False when either list cannot be loaded; the caller reports it and ends the program.
    bool LoadGraphics();

    // Starts the error sound and returns at once; silent when there is no sound device.
    void playWaveFalsch();
};

TDaten &daten();
