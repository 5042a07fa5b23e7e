#pragma once

namespace platform {

// Qt's font database on fontconfig, when its application object ends, first loads fontconfig's
// whole configuration and font lists (if nothing had loaded them yet) only to free them again:
// a short-lived application that drew no text pays for all of it at its end. Called just before
// such an application ends, this gives fontconfig an empty configuration to free instead.
void emptyFontsBeforeTeardown();
// Called once that application has ended: no configuration is left current, so the next
// application loads the real one when it first needs a font.
void noFontsAfterTeardown();

} // namespace platform
