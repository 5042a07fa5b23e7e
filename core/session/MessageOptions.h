#pragma once

// The program's message box, as the code that shows a message asks for it.

// How the message box was answered. The values are the results its dialog ends with.
enum class MessageAnswer {
    Yes = 6, // "Ja", Enter, J
    No = 2,  // "Nein" or OK, Escape, N, the close mark
};

// What a message box shows besides its text: OK alone or Ja/Nein, and the room for the text.
struct MessageOptions {
    bool yesNo = false;  // Ja and Nein; otherwise one OK
    int lines = 4;       // the room given to the text: 4, 6 or 8 lines
    bool centred = true; // each line of the text centred; otherwise from the left

    // A notice with OK, in `lines` lines.
    static constexpr MessageOptions ok(int lines) { return {false, lines, true}; }
    // A question with Ja and Nein, in `lines` lines.
    static constexpr MessageOptions question(int lines) { return {true, lines, true}; }
};
