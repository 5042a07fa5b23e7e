#pragma once

#include "OptionsRecord.h"

#include <QString>

// Reads optionen.cfg from programState().BasisPfad into programState().OptionsRecord.
// Any failure (missing, short, unreadable file) leaves the defaults.
void LoadOptionen();

// Writes programState().OptionsRecord to optionen.cfg in programState().BasisPfad.
// The file is replaced atomically; a failure leaves the old file untouched.
void SaveOptionen();
