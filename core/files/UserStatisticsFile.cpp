#include "core/files/UserStatisticsFile.h"

#include "core/files/FileLock.h"
#include "core/files/SafeFile.h"
#include "core/files/Windows1252.h"
#include "core/statistics/RunEvaluation.h"
#include "core/statistics/RunTypeText.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

constexpr int KeyLength = 8;
constexpr int ValueOffset = KeyLength + 1; // the value field starts at the 10th character
constexpr int ValueWidth = 20;
constexpr int TrialFieldWidth = 10;
constexpr int TrialLineLength = 4 * TrialFieldWidth;
constexpr qsizetype ReadChunk = 64 * 1024;
// Of a longer line only the first MostKeptLine and the last KeptLineEnd bytes are kept.
constexpr qsizetype MostKeptLine = 64 * 1024;
constexpr qsizetype KeptLineEnd = 8;

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QByteArray BlockStartKey = QByteArrayLiteral("$ prname");
const QByteArray BlockEndKey = QByteArrayLiteral("$ eodata");
const QByteArray EndLine = QByteArrayLiteral("$ eodata ");

const std::array<QByteArray, 9> HeaderKeys = {
    QByteArrayLiteral("$ prname"), QByteArrayLiteral("$ svdate"), QByteArrayLiteral("$ svtime"),
    QByteArrayLiteral("$ prtkey"), QByteArrayLiteral("$ info 1"), QByteArrayLiteral("$ info 2"),
    QByteArrayLiteral("$ info 3"), QByteArrayLiteral("$ info 4"), QByteArrayLiteral("$ info 5"),
};

std::array<QString *, 9> headerFields(RunResult &run)
{
    return {&run.prname, &run.svdate, &run.svtime, &run.prtkey, &run.info1,
            &run.info2,  &run.info3,  &run.info4,  &run.info5};
}

std::array<const QString *, 9> headerFields(const RunResult &run)
{
    return {&run.prname, &run.svdate, &run.svtime, &run.prtkey, &run.info1,
            &run.info2,  &run.info3,  &run.info4,  &run.info5};
}

void appendHeaderLine(QByteArray &out, const QByteArray &key, const QString &value)
{
    QString text = value;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    out += key;
    out += ' ';
    out += Windows1252::encode(text).left(ValueWidth).rightJustified(ValueWidth, ' ');
    out += LineEnd;
}

void appendTrialField(QByteArray &out, std::int32_t value)
{
    // The widest 32-bit value that fits 10 characters with its sign.
    constexpr std::int32_t Lowest = -999'999'999;
    out += QByteArray::number(std::max(value, Lowest)).rightJustified(TrialFieldWidth, ' ');
}

// A whole number in the 32-bit range, with an optional sign; nothing else around it.
bool parseInt32(QByteArrayView text, std::int32_t &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            return false;
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > std::int64_t(1) << 31)
            return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = std::int32_t(signedValue);
    return true;
}

QString headerValue(QByteArrayView line)
{
    if (line.size() <= ValueOffset)
        return {};
    const QByteArrayView value = line.sliced(ValueOffset).trimmed();
    return Windows1252::decode(value.first(std::min<qsizetype>(value.size(), ValueWidth)));
}

// Whether text holds key, which begins with '$': only where a '$' stands is there anything to
// compare, and most lines have none.
bool holdsKey(QByteArrayView text, const QByteArray &key)
{
    const char *const end = text.data() + text.size();
    for (const char *at = text.data(); at < end; ++at) {
        at = static_cast<const char *>(std::memchr(at, '$', size_t(end - at)));
        if (!at)
            return false;
        if (QByteArrayView(at, end - at).startsWith(key))
            return true;
    }
    return false;
}

bool isMarkerKey(const QString &prtkey)
{
    return prtkey == u"\\" || prtkey == u"/";
}

QString todayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The most bytes one block of this program takes: nine header lines, 200 trial lines, the end
// line and the line end put before a block when the file did not end with one.
constexpr qint64 MostBlockBytes = 2 + 9 * 31 + MaxTrials * (TrialLineLength + 2) + 11;

// Whether text, up to its end, is how one block of this program begins: the nine header lines
// (each its key, a blank and 20 characters), then trial lines of four right-aligned whole
// numbers, every line ending in CR LF; the last line may stop anywhere, also inside the end
// line, but the end line must not be there: that would make the block complete.
bool isBeginningOfBlock(QByteArrayView text)
{
    if (text.contains(BlockEndKey))
        return false;
    qsizetype pos = 0;
    for (int lineNumber = 0; pos < text.size(); ++lineNumber) {
        const qsizetype lf = text.indexOf('\n', pos);
        const bool whole = lf >= 0;
        QByteArrayView line = text.sliced(pos, (whole ? lf : text.size()) - pos);
        if (whole) {
            if (!line.endsWith('\r'))
                return false;
            line.chop(1);
        } else if (line.endsWith('\r')) {
            line.chop(1); // stopped between CR and LF
        }
        if (lineNumber < int(HeaderKeys.size())) {
            const QByteArray expected = HeaderKeys[std::size_t(lineNumber)] + ' ';
            const qsizetype keyPart = std::min(line.size(), expected.size());
            if (line.first(keyPart) != QByteArrayView(expected).first(keyPart) || line.size() > 29
                || (whole && line.size() != 29) || line.contains('\r'))
                return false;
        } else if (!EndLine.startsWith(line) || whole) {
            // A trial line (or a part of one): up to 40 characters of right-aligned numbers.
            if (line.size() > TrialLineLength || (whole && line.size() != TrialLineLength))
                return false;
            for (const char ch : line) {
                if (ch != ' ' && ch != '-' && (ch < '0' || ch > '9'))
                    return false;
            }
        }
        pos = whole ? lf + 1 : text.size();
    }
    return true;
}

// Where the unfinished block at the end of tail begins, or -1 when tail does not end in one.
// tail holds the last bytes of the file; startsFile: it is the whole file.
qsizetype unfinishedBlockStart(QByteArrayView tail, bool startsFile)
{
    auto atLineStart = [&](qsizetype i) {
        return i == 0 ? startsFile : (tail[i - 1] == '\n' || tail[i - 1] == '\r');
    };
    // The key itself was cut off: the last line is the first few characters of "$ prname".
    const qsizetype lastLineStart = std::max(tail.lastIndexOf('\n'), tail.lastIndexOf('\r')) + 1;
    const QByteArrayView lastLine = tail.sliced(lastLineStart);
    if (!lastLine.isEmpty() && lastLine.size() < BlockStartKey.size() && BlockStartKey.startsWith(lastLine)
        && atLineStart(lastLineStart))
        return lastLineStart;

    for (qsizetype start = tail.lastIndexOf(BlockStartKey); start >= 0;
         start = start > 0 ? tail.lastIndexOf(BlockStartKey, start - 1) : -1) {
        if (!atLineStart(start))
            continue;
        return isBeginningOfBlock(tail.sliced(start)) ? start : -1;
    }
    return -1;
}

// A writer that ended in the middle of its append (killed, the computer went down) left the
// beginning of its block at the end of the file. Under the file's lock nobody is writing, so
// exactly that unfinished block is cut away: only when the bytes after the last complete block
// are the beginning of one block as this program writes it. Anything else stays as it is.
bool cutUnfinishedBlock(SafeFile &file)
{
    const qint64 size = file.size();
    if (size <= 0)
        return size == 0;
    const qint64 from = std::max<qint64>(0, size - MostBlockBytes);
    const QByteArray tail = file.readAt(from, size - from);
    if (tail.size() != size - from)
        return false;
    const qsizetype start = unfinishedBlockStart(tail, from == 0);
    if (start < 0)
        return true;
    if (!file.cut(from + start) || !file.sync())
        return false;
    qCWarning(lcFiles).noquote() << "cut off" << (size - from - start)
                                 << "bytes of a run left unfinished at the end of" << file.path();
    return true;
}

// Appends block to the end of file (open for appending, written through device), or leaves
// the file at its old length. The caller holds the file's lock. *code: the system's error
// number of a failed write.
bool appendAllOrNothing(SafeFile &file, QFile &device, QByteArray block, int *code)
{
    const qint64 oldSize = file.size();
    if (oldSize < 0)
        return false;

    // A file that does not end with a line end (damaged, or edited by hand) would glue the
    // block's first line to its last one, and the block would be lost to the reader. A last CR
    // ends a line for the reader already (a file with CR line ends).
    if (oldSize > 0) {
        const QByteArray last = file.readAt(oldSize - 1, 1);
        if (last.size() != 1)
            return false;
        if (last[0] != '\n' && last[0] != '\r')
            block.prepend(LineEnd);
    }

    if (!device.open(file.handle(), QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle))
        return false;
    errno = 0;
    bool ok = device.write(block) == block.size();
    ok = ok && device.flush();
    *code = errno != 0 ? errno : EIO;
    device.close();
    ok = ok && file.sync();
    if (!ok && file.cut(oldSize))
        file.sync();
    return ok;
}

AppendResult refused(FileError *why, const FileError &error, AppendResult result)
{
    if (why)
        *why = error;
    return result;
}

} // namespace

AppendResult appendRunBlock(const QString &path, const RunResult &run, FileError *why, const FileIdentity &owner)
{
    QFile device(path);
    return appendRunBlock(device, run, why, owner);
}

AppendResult appendRunBlock(QFile &device, const RunResult &run, FileError *why, const FileIdentity &owner)
{
    const QString path = device.fileName();
    if (why)
        *why = {};
    // Nothing, a folder, a link or a FIFO of that name is no statistics file.
    const EntryState entry = entryState(path);
    if (entry.type != EntryState::File) {
        const FileError error = SafeFile::openExisting(path, SafeFile::Access::Read).error();
        return refused(why, error.failed() ? error : FileError{FileError::Missing, path, 0}, AppendResult::NotTheFile);
    }
    // Other workstations may append to the same file: one writer at a time.
    FileLock lock(path);
    switch (lock.acquire()) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Busy:
        return AppendResult::FileInUse;
    case FileLock::Result::Failed:
        return refused(why, lock.error(), AppendResult::IoError);
    }
    SafeFile file = SafeFile::openExisting(path, SafeFile::Access::Append);
    if (!file.isOpen()) {
        // Deleted or replaced by something else while this one waited.
        const FileError::Kind kind = file.error().kind;
        const bool gone = kind == FileError::Missing || kind == FileError::Link || kind == FileError::Folder
                          || kind == FileError::NotAFile;
        return refused(why, file.error(), gone ? AppendResult::NotTheFile : AppendResult::IoError);
    }
    if (owner.valid && !(file.identity() == owner))
        return refused(why, FileError{FileError::Changed, path, 0}, AppendResult::NotTheFile);
    int code = EIO;
    if (!cutUnfinishedBlock(file) || !appendAllOrNothing(file, device, runBlockBytes(run), &code))
        return refused(why, file.error().failed() ? file.error() : FileError{FileError::Failed, path, code},
                       AppendResult::IoError);
    // Replaced or deleted by someone else while the block went in: it is not in the file of
    // that name, so it does not count as saved.
    if (!file.isStillAtPath())
        return refused(why, FileError{FileError::Changed, path, 0}, AppendResult::IoError);
    return AppendResult::Appended;
}

QByteArray runBlockBytes(const RunResult &run)
{
    const int count = std::clamp<int>(run.trialCount, 0, MaxTrials);
    QByteArray out;
    out.reserve(9 * 31 + count * (TrialLineLength + 2) + 11);
    const auto values = headerFields(run);
    for (std::size_t i = 0; i < HeaderKeys.size(); ++i)
        appendHeaderLine(out, HeaderKeys[i], *values[i]);
    for (int i = 0; i < count; ++i) {
        const TrialRecord &trial = run.trials[i];
        if (trial.correctValue <= 0)
            continue;
        appendTrialField(out, trial.correctValue);
        appendTrialField(out, trial.givenValue);
        appendTrialField(out, trial.reactionTimeMs);
        appendTrialField(out, trial.otherValue);
        out += LineEnd;
    }
    out += EndLine;
    out += LineEnd;
    return out;
}

QString summaryLine(int blockNumber, const RunResult &run, const WordTables &words)
{
    const StatisticsColumn &all = run.statistics.columns[0];
    return QStringList{QString::number(blockNumber), run.svdate, RunTypeText(run, words),
                       QString::number(run.trialCount), QString::number(all.correct),
                       QString::number(all.meanCorrectMs), QString::number(all.sdCorrectMs),
                       QString::number(all.incorrect), QString::number(all.interference)}
        .join(u';');
}

QString placeholderLine(const QString &prtkey)
{
    QString text;
    if (prtkey == u"\\")
        text = QCoreApplication::translate("UserStatisticsFile", "Datenfehler");
    else if (prtkey == u"/")
        text = QCoreApplication::translate("UserStatisticsFile", "Keine Daten vorhanden");
    else
        text = QCoreApplication::translate("UserStatisticsFile", "Unbekannt");
    return QStringLiteral("-;-;") + text + QStringLiteral(";0;0;0;0;0;0");
}

QString dataErrorLine()
{
    return QCoreApplication::translate("UserStatisticsFile", "Datenfehler");
}

RunBlockReader::RunBlockReader(QIODevice &device)
    : m_device(device)
{
}

// The next line without its line end. A line ends with CR LF, LF, a lone CR or CR CR LF (what
// a CR LF file becomes after a transfer that turned every LF into CR LF); each counts as one
// line end. The view stays valid until the next call.
bool RunBlockReader::readLine(QByteArrayView &line)
{
    m_lineCut = false;
    m_cutHeldStart = m_cutHeldEnd = false;
    for (;;) {
        const char *const begin = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        const qsizetype end = lineEndFrom(m_pos);
        if (end < size) {
            qsizetype next = end + 1;
            bool decided = true;
            if (begin[end] == '\r') {
                // CR LF, CR CR LF or a lone CR: the characters after the CR decide.
                if (next < size && begin[next] == '\n')
                    ++next;
                else if (next + 1 < size && begin[next] == '\r' && begin[next + 1] == '\n')
                    next += 2;
                else if (!m_eof && (next == size || (next + 1 == size && begin[next] == '\r')))
                    decided = false; // the buffer ends before the line end does
            }
            if (decided) {
                line = QByteArrayView(m_buffer).sliced(m_pos, end - m_pos);
                m_pos = next;
                m_lineEnded = true;
                return true;
            }
        } else if (m_eof) {
            if (m_pos >= size)
                return false;
            line = QByteArrayView(m_buffer).sliced(m_pos, size - m_pos);
            m_pos = size;
            m_lineEnded = false;
            return true;
        } else if (size - m_pos > MostKeptLine + KeptLineEnd) {
            dropMiddleOfLine(m_pos + MostKeptLine, size - KeptLineEnd);
        }
        m_buffer.remove(0, m_pos);
        m_lfSearchedTo = std::max<qsizetype>(m_lfSearchedTo - m_pos, 0);
        m_crSearchedTo = std::max<qsizetype>(m_crSearchedTo - m_pos, 0);
        m_lf = m_lf >= m_pos ? m_lf - m_pos : -1;
        m_pos = 0;
        // Small files are read in one piece of their own size.
        const qint64 want = m_device.isSequential() ? ReadChunk : std::clamp<qint64>(m_device.bytesAvailable(), 1, ReadChunk);
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + want);
        const qint64 got = m_device.read(m_buffer.data() + kept, want);
        m_buffer.resize(kept + std::max<qint64>(got, 0));
        if (got < 0)
            m_readError = true;
        if (got <= 0)
            m_eof = true;
    }
}

// Drops the bytes [from, to) of the line being read, a line far longer than any of a
// statistics file, so that it does not take memory without bound. Whether the dropped part
// held a block's start or end key is kept, so the line counts for what it holds; such a line is
// never a trial line.
void RunBlockReader::dropMiddleOfLine(qsizetype from, qsizetype to)
{
    const QByteArrayView buffer(m_buffer);
    // A key that overlaps the dropped part starts at most seven characters before it.
    const qsizetype keyFrom = std::max(m_pos, from - (BlockStartKey.size() - 1));
    const QByteArrayView keys = buffer.sliced(keyFrom, to + BlockStartKey.size() - 1 - keyFrom);
    m_cutHeldStart = m_cutHeldStart || holdsKey(keys, BlockStartKey);
    m_cutHeldEnd = m_cutHeldEnd || holdsKey(keys, BlockEndKey);
    m_lineCut = true;
    m_buffer.remove(from, to - from);
    // Nothing in there was a line end, and both searches had passed it.
    m_lfSearchedTo -= to - from;
    m_crSearchedTo -= to - from;
}

bool RunBlockReader::lineHolds(QByteArrayView line, const QByteArray &key) const
{
    if (holdsKey(line, key))
        return true;
    return m_lineCut && (key == BlockStartKey ? m_cutHeldStart : m_cutHeldEnd);
}

// The first CR or LF at or after from, or the buffer's size when there is none. Both searches
// remember how far they got, so that neither a file of CR line ends nor one of LF line ends, nor
// a line longer than what was read so far, is searched again from its beginning.
qsizetype RunBlockReader::lineEndFrom(qsizetype from)
{
    const char *const begin = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    if (m_lf < from) {
        const qsizetype start = std::max(from, m_lfSearchedTo);
        const void *hit = start < size ? std::memchr(begin + start, '\n', size_t(size - start)) : nullptr;
        m_lf = hit ? static_cast<const char *>(hit) - begin : -1;
        m_lfSearchedTo = hit ? m_lf + 1 : size;
    }
    const qsizetype limit = m_lf >= 0 ? m_lf : size;
    const qsizetype start = std::max(from, m_crSearchedTo);
    const void *cr = start < limit ? std::memchr(begin + start, '\r', size_t(limit - start)) : nullptr;
    const qsizetype end = cr ? static_cast<const char *>(cr) - begin : limit;
    m_crSearchedTo = end;
    return end;
}

RunBlockReader::Item RunBlockReader::next(RunResult &run)
{
    QByteArrayView line;
    if (!readLine(line))
        return Item::End;
    if (!lineHolds(line, BlockStartKey)) {
        // The first bytes of a block being written, before its key is complete.
        if (!m_lineEnded)
            return leaveOutUnfinished();
        return Item::StrayLine;
    }

    // The block is read aside: one that the file ends in before its end line is left out.
    m_block = run;
    bool dataError = false;

    // The header: the first line by its key, the other eight by their position.
    const auto fields = headerFields(m_block);
    for (QString *field : fields)
        field->clear();
    m_block.prname = headerValue(line);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!readLine(line))
            return leaveOutUnfinished(); // the file ends inside the header
        *fields[i] = headerValue(line);
    }

    // The trials, up to the end line.
    m_block.trialCount = 0;
    m_block.trials = {};
    for (;;) {
        if (!readLine(line))
            return leaveOutUnfinished();
        if (lineHolds(line, BlockEndKey))
            break;
        if (m_lineCut || line.size() != TrialLineLength || line.contains('$'))
            continue;
        if (m_block.trialCount == MaxTrials) {
            dataError = true; // more trial lines than a run can hold
            continue;
        }
        std::array<std::int32_t, 4> values{};
        for (int f = 0; f < 4; ++f) {
            if (!parseInt32(line.sliced(f * TrialFieldWidth, TrialFieldWidth).trimmed(), values[f])) {
                values[f] = 0;
                dataError = true;
            }
        }
        m_block.trials[m_block.trialCount++] = {values[0], values[1], values[2], values[3]};
    }
    run = m_block;
    m_dataError = m_dataError || dataError;
    return Item::Block;
}

// A block without its end line at the end of the file is, as far as a reader can tell, still
// being written (by another workstation, say): it is not taken.
RunBlockReader::Item RunBlockReader::leaveOutUnfinished()
{
    m_unfinishedBlock = true;
    return Item::End;
}

RunBlocksRead readRunBlocks(QIODevice &device, int blockNumber, bool todayFilter, const QString &today,
                            const WordTables &words, SummaryLineSink *list, const RunResult &previous)
{
    RunBlocksRead read{RunFileStatus::Read, previous};
    RunResult &run = read.lastRun;
    const bool listMode = blockNumber <= 0;
    SummaryLineSink *sink = listMode ? list : nullptr;

    if (sink)
        sink->clear();

    RunBlockReader reader(device);
    for (;;) {
        const RunBlockReader::Item item = reader.next(run);
        if (item == RunBlockReader::Item::End)
            break;
        if (item == RunBlockReader::Item::Block) {
            ++read.runCount;
            evaluateRun(run);
            if (sink) {
                if (isMarkerKey(run.prtkey)) {
                    if (!todayFilter)
                        sink->addLine(placeholderLine(run.prtkey));
                } else if (!todayFilter || run.svdate == today) {
                    sink->addLine(reader.dataError() ? dataErrorLine() : summaryLine(read.runCount, run, words));
                }
            }
            if (!listMode && read.runCount == blockNumber)
                break;
        } else if (sink && !todayFilter) {
            sink->addLine(placeholderLine(run.prtkey));
        }
    }
    read.dataError = reader.dataError();
    if (reader.readError()) {
        // Part of a file is no list of its runs: nothing of it is shown.
        read = RunBlocksRead{RunFileStatus::Unreadable, previous};
        if (sink)
            sink->clear();
    }
    return read;
}

RunBlocksRead readRunBlocksFile(const QString &path, int blockNumber, bool todayFilter, const QString &today,
                                const WordTables &words, SummaryLineSink *list, const RunResult &previous)
{
    if (blockNumber <= 0 && list)
        list->clear();
    SafeFile opened = SafeFile::openExisting(path, SafeFile::Access::Read);
    if (!opened.isOpen()) {
        const bool missing = opened.error().kind == FileError::Missing;
        return RunBlocksRead{missing ? RunFileStatus::Missing : RunFileStatus::Unreadable, previous, 0, false,
                             opened.error()};
    }
    QFile file;
    if (!file.open(opened.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return RunBlocksRead{RunFileStatus::Unreadable, previous, 0, false, FileError{FileError::Failed, path, EIO}};
    RunBlocksRead read = readRunBlocks(file, blockNumber, todayFilter, today.isEmpty() ? todayText() : today, words,
                                       list, previous);
    if (read.status == RunFileStatus::Unreadable)
        read.error = FileError{FileError::Failed, path, EIO};
    return read;
}
