#include "core/files/PrintTable.h"

#include "core/files/FileLock.h"
#include "core/files/FileModes.h"

#include "core/files/Windows1252.h"
#include "core/statistics/OverallListLine.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <memory>

namespace PrintTable {

namespace {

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

// shapelib names the file "<base>.dbf" whatever ending it is given.
QString lowerCasePath(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dbf"));
}

} // namespace

QString fileName()
{
    return QStringLiteral("drucktmp.DBF");
}

Result write(const QString &path, const QStringList &lines, const QDate &today)
{
    const QString madePath = lowerCasePath(path);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return CannotCreate;
    if (madePath != path && QFileInfo::exists(madePath) && !QFile::remove(madePath))
        return CannotCreate;

    DbfHandle table(DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87"));
    if (!table)
        return CannotCreate;
    for (const Field &field : Fields) {
        if (DBFAddField(table.get(), field.name, FTString, field.width, 0) < 0) {
            table.reset();
            QFile::remove(madePath);
            return CannotDefine;
        }
    }
    DBFSetLastModifiedDate(table.get(), today.year() - 1900, today.month(), today.day());

    bool complete = true;
    int record = 0;
    for (const QString &line : lines) {
        const Record values = printTableFields(line);
        for (int f = 0; f < int(Fields.size()); ++f) {
            const QByteArray bytes = Windows1252::encode(values[f]).left(Fields[f].width);
            complete = DBFWriteStringAttribute(table.get(), record, f, bytes.constData()) && complete;
        }
        ++record;
    }
    table.reset(); // writes the header with the record count
    if (madePath != path && !QFile::rename(madePath, path))
        return CannotCreate;
    FileModes::settleNewFile(path);
    return complete ? Created : CannotWrite;
}

Result writeAndUse(const QString &path, const QStringList &lines, const QDate &today,
                   const std::function<void()> &use)
{
    FileLock lock(path);
    switch (lock.acquire()) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Busy:
        return InUse;
    case FileLock::Result::Failed:
        return CannotCreate;
    }
    const Result made = write(path, lines, today);
    if (made == Created && use)
        use();
    return made;
}

QList<Record> read(const QString &path)
{
    QList<Record> records;
    DbfHandle table(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!table || DBFGetFieldCount(table.get()) != int(Fields.size()))
        return records;
    const int count = DBFGetRecordCount(table.get());
    records.reserve(count);
    for (int r = 0; r < count; ++r) {
        Record record;
        for (int f = 0; f < int(Fields.size()); ++f) {
            const char *text = DBFReadStringAttribute(table.get(), r, f);
            record[f] = text ? Windows1252::decode(QByteArrayView(text)).trimmed() : QString();
        }
        records.append(record);
    }
    return records;
}

} // namespace PrintTable
