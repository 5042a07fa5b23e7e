#pragma once

// The steps of the program's design that work on the program-wide state: each hands the
// state's values to the plain logic and keeps what it returns in the state.

#include "core/files/SafeFile.h"
#include "core/statistics/RunResult.h"

#include <QString>

class SummaryLineSink;
struct RunResult;
struct RunBlocksRead;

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
// mode for blockNumber 0, block mode otherwise, run types named with env.words. Returns what it
// read; the program state is left alone. previous is the run known before the read (its key
// names stray lines before the first block; it is lastRun when no block is read). In list mode
// the list is cleared first, whatever the file. today is "dd.mm.yyyy"; empty means the current
// date.
RunBlocksRead ReadRunBlocks(int blockNumber, bool todayFilter, const QString &path, SummaryLineSink *list,
                            const QString &today = {}, const RunResult &previous = {});

// The name of the run's exercise type with env.words.
QString RunTypeText(const RunResult &run);
