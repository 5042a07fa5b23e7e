#pragma once

// The statistics file of one user: a text file (Windows-1252, CR LF) that grows by one
// run block per saved run. A block is nine header lines of 29 characters ("$ prname",
// "$ svdate", "$ svtime", "$ prtkey", "$ info 1" .. "$ info 5", a blank, the value
// right-aligned in 20), one line of 40 characters per trial (correct value, given value,
// reaction time, other value, each right-aligned in 10) and the end line "$ eodata ".

#include "core/files/SafeFile.h"
#include "core/statistics/RunResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QFile;
class QIODevice;
struct WordTables;

// Receives the lines of the overall statistics list from ReadRunBlocks.
class SummaryLineSink {
public:
    virtual ~SummaryLineSink() = default;
    virtual void clear() = 0;
    virtual void addLine(const QString &line) = 0;
};

// A plain list of lines.
class StringListSink : public SummaryLineSink {
public:
    QStringList lines;

    void clear() override { lines.clear(); }
    void addLine(const QString &line) override { lines.append(line); }
};

// The bytes of one run block exactly as they are appended. Header values longer than 20
// characters are cut, line breaks inside them become blanks; trials whose correct value is
// not above 0 are left out; a value below -999999999 is written as -999999999 so that every
// field keeps its 10 characters.
QByteArray runBlockBytes(const RunResult &run);

// What came of appending a run block.
enum class AppendResult {
    Appended = 0,
    // An I/O error, or the file was replaced while the block went in; the file as before.
    IoError = -1,
    // No regular file of that name (nothing, a folder, a link, a FIFO ...), or not the file
    // owner names; nothing written.
    NotTheFile = -2,
    // Another workstation kept the file's lock for the whole wait; nothing written.
    FileInUse = -3,
};

// Appends the block of run to the file at path, all or nothing: the whole block goes out in
// one write and is synced; on any error the file is cut back to its previous length. The
// write holds the file's lock (FileLock), so that workstations sharing the folder append one
// after another. An unfinished block that a writer killed halfway left at the end of the file
// is cut away first (and logged), only when it is exactly the beginning of one block.
// The file is opened without following a link and never blocks on a FIFO or a device.
// The file owner names is checked only when owner is given; the lock is waited for a few
// seconds. why (when given) names the entry that was refused or failed, and why.
AppendResult appendRunBlock(const QString &path, const RunResult &run, FileError *why = nullptr,
                            const FileIdentity &owner = {});
// The same, writing through a given file object (its file name is the path; it is opened on
// the checked file).
AppendResult appendRunBlock(QFile &device, const RunResult &run, FileError *why = nullptr,
                            const FileIdentity &owner = {});

// The line of the overall list for a block that has been read and evaluated:
// number;svdate;type;trials;correct;mean;deviation;incorrect;interference
QString summaryLine(int blockNumber, const RunResult &run, const WordTables &words);

// "-;-;" text ";0;0;0;0;0;0" with the text for the given prtkey: "Datenfehler" for "\",
// "Keine Daten vorhanden" for "/", otherwise "Unbekannt" (English when translated).
QString placeholderLine(const QString &prtkey);

// The data-error line: "Datenfehler" / "File error".
QString dataErrorLine();

// Reads the run blocks of a file one after another, in time linear in the file's length. Lines
// may end in CR LF (as written), LF, a lone CR or CR CR LF. Of a line far longer than any of a
// statistics file only its beginning and end are kept in memory.
class RunBlockReader {
public:
    enum class Item {
        End,       // no more lines
        Block,     // a block was read into the run given to next()
        StrayLine, // a line outside any block
    };

    explicit RunBlockReader(QIODevice &device); // open for reading

    // Reads the next block or stray line. For a block, the run's header texts, trialCount and
    // trials are replaced (trials past trialCount are zero); its statistics are left alone.
    // A block is taken up to its "$ eodata" line. A block that the file ends in before that
    // line is still being written (or was never finished): it is left out, the run is left as
    // it was and End is returned; so is a last line without line end outside any block (the
    // start of a block whose key is not written yet). Of more than 200 trial lines the first
    // 200 are kept.
    Item next(RunResult &run);

    // Set once a trial field of a block taken was no whole number or a block had more than
    // 200 trial lines; stays set for the rest of the pass.
    bool dataError() const { return m_dataError; }
    // Set when the file ended inside a block, which was left out.
    bool unfinishedBlock() const { return m_unfinishedBlock; }

    // Set when reading the device failed; the pass then ended early.
    bool readError() const { return m_readError; }

private:
    bool readLine(QByteArrayView &line);
    Item leaveOutUnfinished();
    qsizetype lineEndFrom(qsizetype from);
    void dropMiddleOfLine(qsizetype from, qsizetype to);
    bool lineHolds(QByteArrayView line, const QByteArray &key) const;

    RunResult m_block;

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_lf = -1;           // the next LF in the buffer, -1 when none was found
    qsizetype m_lfSearchedTo = 0;  // the buffer has been searched for it up to here
    qsizetype m_crSearchedTo = 0;  // no CR between the line's start and here
    bool m_lineCut = false;        // the middle of the line read last was dropped (too long)...
    bool m_cutHeldStart = false;   // ...and held "$ prname"
    bool m_cutHeldEnd = false;     // ...and held "$ eodata"
    bool m_eof = false;
    bool m_dataError = false;
    bool m_unfinishedBlock = false;
    bool m_lineEnded = true; // the line read last ended with a line end
    bool m_readError = false;
};

// Whether a statistics file could be read.
enum class RunFileStatus {
    Read,       // read to its end (or, in block mode, to the block asked for)
    Missing,    // no entry of that name
    Unreadable, // there, but no file that can be read: a folder, no read permission, an I/O error
};

// What a pass over a file found.
struct RunBlocksRead {
    RunFileStatus status = RunFileStatus::Read;
    RunResult lastRun;      // the last block read, evaluated; the run given to the pass when none
    int runCount = 0;       // blocks read
    bool dataError = false; // a damaged trial line or more than 200 trials in a block read
    FileError error = {};   // Missing, Unreadable: the entry and why
};

// Reads a statistics file from the start of device. blockNumber 0 is list mode: the list is
// cleared and gets one line per block (with todayFilter only the blocks whose svdate is today,
// and no placeholder lines). blockNumber n > 0 is block mode: reading stops after block n and
// the list is left alone (it may be null). today is the date as "dd.mm.yyyy". Run types are
// named with words. previous is the run known before the pass: lines outside blocks before
// the first block get the placeholder for its key, and it is lastRun when no block is read.
// A block at the end of the file without its end line is not read: it is still being written.
// When reading the device fails part way, the pass counts as not done: status Unreadable, the
// list empty, no blocks, lastRun the previous run.
RunBlocksRead readRunBlocks(QIODevice &device, int blockNumber, bool todayFilter, const QString &today,
                            const WordTables &words, SummaryLineSink *list, const RunResult &previous = {});

// The same on the file at path. In list mode the list is cleared first, whatever the file, so
// it never keeps the lines of an earlier file. A file that is missing or cannot be read gives
// its status, no blocks and the previous run. An empty today means the current date. A link,
// a folder, a FIFO or a device of that name is not read (Unreadable, and error says why).
RunBlocksRead readRunBlocksFile(const QString &path, int blockNumber, bool todayFilter, const QString &today,
                                const WordTables &words, SummaryLineSink *list, const RunResult &previous = {});
