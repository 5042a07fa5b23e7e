#pragma once

class QFile;

// Opens `file` (its name set) for reading when the name leads to a plain file, following links
// (an installation may link the program's files elsewhere). Anything else is refused at once:
// a folder, a device, and a FIFO, whose opening and reading would wait for a writer for ever.
bool openProgramFile(QFile &file);
