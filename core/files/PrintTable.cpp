/*
 * Writes and reads a dBASE table through shapelib, whose file calls are redirected to a byte
 * array. A TableInMemory must exist before the table is opened, and the array must outlive the
 * table handle. write() fills the array, closes the table to complete it and only then replaces
 * the file; read() loads the whole file first and lets shapelib parse the array. writeAndUse()
 * holds one lock around write() and the callback.
 */
#include "core/files/PrintTable.h"

#include "core/files/FileLock.h"
#include "core/files/SafeFile.h"

#include "core/files/Windows1252.h"
#include "core/statistics/OverallListLine.h"

#include <QDate>

#include <shapefil.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace PrintTable {

namespace {

// A field's position in the list is also its index in a Record. The width counts bytes, which in
// Windows-1252 equals characters.
struct Field {
    const char *name;
    int width;
};

// F8 is one wider than the other figure fields: a bare data-error line stands in it whole, and
// "Datenfehler" has eleven letters.
constexpr std::array<Field, 8> Fields = {{
    {"F1", 10}, {"F2", 30}, {"F3", 10}, {"F4", 10}, {"F5", 10}, {"F6", 10}, {"F7", 10}, {"F8", 11},
}};

struct CloseDbf {
    void operator()(DBFInfo *handle) const { DBFClose(handle); }
};
using DbfHandle = std::unique_ptr<DBFInfo, CloseDbf>;

// The table is made and read in memory: shapelib's file steps go to these bytes, never to a
// name in the data folder (there it would follow a link and make files of names of its own).
// The finished bytes then replace the file as a whole.
struct MemoryTable {
    QByteArray bytes;
    // May lie past the end of bytes: a read there gives nothing, a write fills the gap with zeros.
    qsizetype pos = 0;
};

// The open hook receives just a name and a mode, so this pointer tells it which table is meant.
// Each thread has its own, which allows one table at a time per thread.
thread_local MemoryTable *openTable = nullptr;

MemoryTable &tableOf(SAFile file)
{
    return *reinterpret_cast<MemoryTable *>(file);
}

SAFile openInMemory(const char *name, const char *access)
{
    // Only the table itself; no code page file or any other.
    if (!openTable || !QByteArrayView(name).endsWith(".dbf"))
        return nullptr;
    // Only a "w" mode empties the table; opening it in another mode keeps the bytes and goes back
    // to the start.
    if (access[0] == 'w')
        openTable->bytes.clear();
    openTable->pos = 0;
    return reinterpret_cast<SAFile>(openTable);
}

SAOffset readInMemory(void *data, SAOffset size, SAOffset count, SAFile file)
{
    MemoryTable &table = tableOf(file);
    // Keeps the division by size below from dividing by zero.
    if (size == 0)
        return 0;
    // The difference is limited to 0 while still signed; a position past the end would otherwise
    // become a huge unsigned count.
    const SAOffset left = SAOffset(std::max<qsizetype>(table.bytes.size() - table.pos, 0));
    // Only whole items are delivered, as with fread(): with 10 bytes left, size 4 and count 3, the
    // result is 2 and the position moves by 8.
    const SAOffset items = std::min<SAOffset>(count, left / size);
    std::memcpy(data, table.bytes.constData() + table.pos, items * size);
    table.pos += qsizetype(items * size);
    return items;
}

SAOffset writeInMemory(void *data, SAOffset size, SAOffset count, SAFile file)
{
    MemoryTable &table = tableOf(file);
    const qsizetype bytes = qsizetype(size * count);
    if (table.pos + bytes > table.bytes.size())
        table.bytes.resize(table.pos + bytes, '\0');
    std::memcpy(table.bytes.data() + table.pos, data, size_t(bytes));
    table.pos += bytes;
    return count;
}

SAOffset seekInMemory(SAFile file, SAOffset offset, int whence)
{
    MemoryTable &table = tableOf(file);
    const qsizetype base = whence == SEEK_CUR ? table.pos : whence == SEEK_END ? table.bytes.size() : 0;
    table.pos = base + qsizetype(offset);
    return 0;
}

SAOffset tellInMemory(SAFile file)
{
    return SAOffset(tableOf(file).pos);
}

int flushInMemory(SAFile)
{
    return 0;
}

int closeInMemory(SAFile)
{
    // The bytes stay after closing, since write() still has to store them.
    return 0;
}

int removeNothing(const char *)
{
    return 0;
}

void ignoreError(const char *) {}

// Gives shapelib the table for as long as it lives.
class TableInMemory {
public:
    explicit TableInMemory(MemoryTable &table)
    {
        // The defaults come first so that hooks not replaced below still hold a usable function.
        SASetupDefaultHooks(&hooks);
        hooks.FOpen = openInMemory;
        hooks.FRead = readInMemory;
        hooks.FWrite = writeInMemory;
        hooks.FSeek = seekInMemory;
        hooks.FTell = tellInMemory;
        hooks.FFlush = flushInMemory;
        hooks.FClose = closeInMemory;
        hooks.Remove = removeNothing;
        hooks.Error = ignoreError;
        openTable = &table;
    }
    ~TableInMemory() { openTable = nullptr; }
    // A copy going out of scope would clear openTable while the first object is still in use.
    TableInMemory(const TableInMemory &) = delete;
    TableInMemory &operator=(const TableInMemory &) = delete;

    SAHooks hooks{};
};

// Has to end in lower-case ".dbf", or openInMemory() refuses it.
const char MemoryName[] = "drucktmp.dbf";
// Far more than the table of any user's runs (about 120 bytes a run).
constexpr qint64 MostTableBytes = qint64(1) << 30;

} // namespace

QString fileName()
{
    return QStringLiteral("drucktmp.DBF");
}

Result write(const QString &path, const QStringList &lines, const QDate &today, FileError *why)
{
    if (why)
        *why = {};
    MemoryTable bytes;
    bool complete = true;
    {
        TableInMemory memory(bytes);
        // Declared after memory and therefore destroyed first, so closing the table still finds
        // its hooks and bytes.
        DbfHandle table(DBFCreateLL(MemoryName, "LDID/87", &memory.hooks));
        if (!table)
            return CannotCreate;
        for (const Field &field : Fields) {
            if (DBFAddField(table.get(), field.name, FTString, field.width, 0) < 0)
                return CannotDefine;
        }
        // The year is passed as years since 1900: 2024 becomes 124.
        DBFSetLastModifiedDate(table.get(), today.year() - 1900, today.month(), today.day());

        int record = 0;
        for (const QString &line : lines) {
            const Record values = printTableFields(line);
            for (int f = 0; f < int(Fields.size()); ++f) {
                // Cutting after encoding is sound because each character is one byte by then, so
                // none is split.
                const QByteArray text = Windows1252::encode(values[f]).left(Fields[f].width);
                // The call stands left of && so that later fields are still written after one was
                // incomplete.
                complete = DBFWriteStringAttribute(table.get(), record, f, text.constData()) && complete;
            }
            ++record;
        }
    } // closing the table writes its header with the record count
    const FileError replaced = replaceFile(path, bytes.bytes);
    if (replaced.failed()) {
        if (why)
            *why = replaced;
        return CannotCreate;
    }
    // The file has been replaced by now even when a record was incomplete; the result only reports
    // it.
    return complete ? Created : CannotWrite;
}

Result writeAndUse(const QString &path, const QStringList &lines, const QDate &today,
                   const std::function<void()> &use, FileError *why)
{
    if (why)
        *why = {};
    FileLock lock(path);
    switch (lock.acquire()) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Busy:
        return InUse;
    case FileLock::Result::Failed:
        if (why)
            *why = lock.error();
        return CannotCreate;
    }
    const Result made = write(path, lines, today, why);
    if (made == Created && use)
        use();
    return made;
}

QList<Record> read(const QString &path, FileError *why)
{
    QList<Record> records;
    FileError error;
    MemoryTable bytes{SafeFile::readAll(path, MostTableBytes, &error)};
    if (why)
        *why = error;
    if (error.failed())
        return records;
    TableInMemory memory(bytes);
    DbfHandle table(DBFOpenLL(MemoryName, "rb", &memory.hooks));
    // Another number of fields means a different table; its records would not fit the Record
    // filled below.
    if (!table || DBFGetFieldCount(table.get()) != int(Fields.size()))
        return records;
    const int count = DBFGetRecordCount(table.get());
    records.reserve(count);
    for (int r = 0; r < count; ++r) {
        Record record;
        for (int f = 0; f < int(Fields.size()); ++f) {
            const char *text = DBFReadStringAttribute(table.get(), r, f);
            // The text lies in a buffer that shapelib uses again for the next read, so it is
            // decoded at once. Trimming removes the blanks that pad a field to its width.
            record[f] = text ? Windows1252::decode(QByteArrayView(text)).trimmed() : QString();
        }
        records.append(record);
    }
    return records;
}

} // namespace PrintTable
