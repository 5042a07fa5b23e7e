#pragma once

// The ALSA library prints its errors straight to the terminal: without a sound card, about ten
// lines at every start when SDL tries it for the error sound. This sends them to the debug level
// of tavok.sound instead. It does nothing when the library is not on the system; called again,
// it changes nothing. Call it before SDL's audio is initialised.
void routeAlsaMessagesToLog();
