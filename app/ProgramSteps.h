#pragma once

// The steps of the program's design that work on the program-wide state: each hands the
// state's values to the plain logic and keeps what it returns in the state.

#include "core/files/SafeFile.h"

#include <QString>

class QFile;
class SummaryLineSink;
struct RunResult;
enum class RunFileStatus;

// env.Language from DATA/sprache.dat below env.ProgramFolder.
void LoadLanguage();

// env.words in the language of the installed translators.
void SetWordTables();

// options from optionen.cfg in env.BasisPfad; the defaults on any failure (missing, short,
// unreadable file).
void LoadOptionen();
// options to optionen.cfg in env.BasisPfad, replacing the file atomically once the new bytes
// are on the disk; a failure leaves the old file untouched and is returned (the entry and why).
FileError SaveOptionen();

// daten()'s picture lists for env.ProgramFolder, the class of env.ScreenWidth and env.Language.
// False when they cannot be loaded (both lists are empty then).
bool LoadGraphics(qreal deviceScale = 1.0);

// Reads the statistics file at path with the hourglass shown (see readRunBlocksFile): list
// mode for blockNumber 0, block mode otherwise. session.runCount becomes the number of blocks
// read (0 when the file is missing or cannot be read) and session.lastRun the last block read,
// evaluated (unchanged when none was read). In list mode the list is cleared first, whatever
// the file. today is "dd.mm.yyyy"; empty means the current date.
RunFileStatus ReadRunBlocks(int blockNumber, bool todayFilter, const QString &path, SummaryLineSink *list,
                            const QString &today = {});

// Appends session.lastRun to the statistics file at path (see appendRunBlock) and clears
// session.runUnsaved when that worked. 0 appended, -1 I/O error, -2 no file of that name.
int AppendRunBlock(const QString &path, FileError *why = nullptr);
// The same through a given file object (its file name is the path).
int AppendRunBlock(QFile &file, FileError *why = nullptr);

// The name of the run's exercise type with env.words.
QString RunTypeText(const RunResult &run);
