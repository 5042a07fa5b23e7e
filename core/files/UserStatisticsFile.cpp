#include "core/files/UserStatisticsFile.h"

#include "core/files/FileLock.h"
#include "core/files/FileModes.h"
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

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int KeyLength = 8;
constexpr int ValueOffset = KeyLength + 1; // the value field starts at the 10th character
constexpr int ValueWidth = 20;
constexpr int TrialFieldWidth = 10;
constexpr int TrialLineLength = 4 * TrialFieldWidth;
constexpr qsizetype ReadChunk = 64 * 1024;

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

bool isMarkerKey(const QString &prtkey)
{
    return prtkey == u"\\" || prtkey == u"/";
}

QString todayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    if (::fsync(file.handle()) == 0)
        return true;
    return errno == EINVAL; // a file that cannot be synced (no storage behind it)
#endif
}

// While a block is being appended, a note beside the file ("<name>.unfinished") holds the
// file's length before the append and the length of the block. A writer that finds such a
// note under the lock knows that the append before it was cut off (the program was killed, the
// computer went down): a file that grew, but by less than the block, is cut back to its old
// length; a block that went out whole stays.
QString unfinishedNotePath(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.fileName().toLower() + QStringLiteral(".unfinished"));
}

bool writeUnfinishedNote(const QString &path, qint64 oldSize, qint64 blockSize)
{
    QFile note(unfinishedNotePath(path));
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    FileModes::settleNewFile(note.fileName());
    const QByteArray text = "append " + QByteArray::number(oldSize) + ' ' + QByteArray::number(blockSize) + '\n';
    const bool ok = note.write(text) == text.size() && syncToDisk(note);
    note.close();
    return ok;
}

// Finishes what an append cut off left behind (see above). False when the note stays.
bool finishCutOffAppend(const QString &path)
{
    const QString notePath = unfinishedNotePath(path);
    QFile note(notePath);
    if (!note.exists())
        return true;
    if (note.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> words = note.read(100).trimmed().split(' ');
        note.close();
        bool oldOk = false;
        bool blockOk = false;
        const qint64 oldSize = words.size() == 3 && words[0] == "append" ? words[1].toLongLong(&oldOk) : 0;
        const qint64 blockSize = words.size() == 3 ? words[2].toLongLong(&blockOk) : 0;
        QFile file(path);
        const qint64 size = file.size();
        if (oldOk && blockOk && size > oldSize && size < oldSize + blockSize) {
            if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !file.resize(oldSize)
                || !syncToDisk(file))
                return false;
            file.close();
        }
    }
    return QFile::remove(notePath) || !QFile::exists(notePath);
}

// Appends block to the end of file, or leaves the file at its old length. The caller holds
// the file's lock.
bool appendAllOrNothing(QFile &file, QByteArray block)
{
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return false;
    const qint64 oldSize = file.size();

    // A file that does not end with a line end (damaged, or edited by hand) would glue the
    // block's first line to its last one, and the block would be lost to the reader. A last CR
    // ends a line for the reader already (a file with CR line ends).
    if (oldSize > 0) {
        char last = '\n';
        if (!file.seek(oldSize - 1) || !file.getChar(&last)) {
            file.close();
            return false;
        }
        if (last != '\n' && last != '\r')
            block.prepend(LineEnd);
    }

    if (!writeUnfinishedNote(file.fileName(), oldSize, block.size())) {
        file.close();
        QFile::remove(unfinishedNotePath(file.fileName()));
        return false;
    }
    bool ok = file.write(block) == block.size();
    ok = ok && file.flush();
    ok = ok && syncToDisk(file);
    bool settled = true;
    if (!ok)
        settled = file.resize(oldSize) && syncToDisk(file);
    file.close();
    // A note that stays behind is harmless: the next writer finds the file as it left it.
    if (settled)
        QFile::remove(unfinishedNotePath(file.fileName()));
    return ok;
}

} // namespace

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

int appendRunBlock(const QString &path, const RunResult &run)
{
    QFile file(path);
    return appendRunBlock(file, run);
}

int appendRunBlock(QFile &file, const RunResult &run)
{
    // A folder of that name is no statistics file either.
    if (!QFileInfo(file.fileName()).isFile())
        return -2;
    // Other workstations may append to the same file: one writer at a time.
    FileLock lock(file.fileName());
    switch (lock.acquire()) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Busy:
        return AppendFileInUse;
    case FileLock::Result::Failed:
        return -1;
    }
    // Deleted by another workstation while this one waited.
    if (!QFileInfo(file.fileName()).isFile())
        return -2;
    if (!finishCutOffAppend(file.fileName()))
        return -1;
    if (!appendAllOrNothing(file, runBlockBytes(run)))
        return -1;
    return 0;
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
        }
        m_buffer.remove(0, m_pos);
        m_lfSearchedTo = std::max<qsizetype>(m_lfSearchedTo - m_pos, 0);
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

// The first CR or LF at or after from, or the buffer's size when there is none. The next LF is
// remembered, so that neither a file of CR line ends nor one of LF line ends is searched to the
// end of the buffer for every line.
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
    const void *cr = std::memchr(begin + from, '\r', size_t(limit - from));
    return cr ? static_cast<const char *>(cr) - begin : limit;
}

RunBlockReader::Item RunBlockReader::next(RunResult &run)
{
    QByteArrayView line;
    if (!readLine(line))
        return Item::End;
    if (!line.contains(BlockStartKey)) {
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
        if (line.contains(BlockEndKey))
            break;
        if (line.size() != TrialLineLength || line.contains('$'))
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
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return RunBlocksRead{RunFileStatus::Missing, previous};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return RunBlocksRead{RunFileStatus::Unreadable, previous};
    return readRunBlocks(file, blockNumber, todayFilter, today.isEmpty() ? todayText() : today, words, list,
                         previous);
}
