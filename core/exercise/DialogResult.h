#pragma once

// How a modal window of the program ended: the value its exec() returns and done() is given
// (plain ints to Qt, so the values stay as they are).
namespace DialogResult {
enum Value : int {
    Ok = 1,     // confirmed: OK, Start, Öffnen, a run finished
    Cancel = 2, // cancelled: Abbrechen, Escape, the close mark, a run dropped
};
} // namespace DialogResult
