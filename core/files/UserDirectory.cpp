#include "core/files/UserDirectory.h"

#include "core/files/FileLock.h"
#include "core/files/SafeFile.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace UserDirectory {

namespace {

const QString Extension = QStringLiteral(".dat");

} // namespace

QString withTrailingSeparator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QStringList userFileNames(const QString &folder)
{
    const QDir dir(folder);
    QStringList names;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry.endsWith(Extension, Qt::CaseInsensitive))
            names.append(entry);
    }
    sortUserFileNames(names);
    return names;
}

void sortUserFileNames(QStringList &fileNames)
{
    // German and English order the letters alike; the German rules put Ä with A.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Each name's sort key is made once, not in every comparison: a practice's folder may hold
    // ten thousand users.
    struct Keyed {
        QCollatorSortKey key;
        QString fileName;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(fileNames.size()));
    for (const QString &fileName : std::as_const(fileNames))
        keyed.push_back({collator.sortKey(userName(fileName)), fileName});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.fileName < b.fileName;
    });
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        fileNames[i] = std::move(keyed[size_t(i)].fileName);
}

QString userName(const QString &fileName)
{
    return fileName.chopped(qMin(qsizetype(4), fileName.size()));
}

bool isSafeUserName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

Creation createUser(const QString &folder, const QString &name, FileError *why)
{
    if (why)
        *why = {};
    if (!isSafeUserName(name))
        return Creation::Failed;
    const QString fileName = name + Extension;
    const QString path = withTrailingSeparator(folder) + fileName;
    // Two workstations making the same user at once: one makes it, the other finds it.
    FileLock lock(path);
    switch (lock.acquire()) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Busy:
        return Creation::InUse;
    case FileLock::Result::Failed:
        if (why)
            *why = lock.error();
        return Creation::Failed;
    }
    // The files are shared with systems whose file names ignore letter case: Anna.DAT is Anna.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        const QString takenPath = withTrailingSeparator(folder) + entry;
        if (entryState(takenPath).type == EntryState::File)
            return Creation::Exists;
        // A link, a folder or a FIFO of that name is no user.
        if (why)
            *why = SafeFile::openExisting(takenPath, SafeFile::Access::Read).error();
        return Creation::Failed;
    }
    const SafeFile made = SafeFile::createNew(path);
    if (!made.isOpen()) {
        if (why)
            *why = made.error();
        return made.error().kind == FileError::Exists ? Creation::Exists : Creation::Failed;
    }
    return Creation::Created;
}

Deletion deleteUser(const QString &folder, const QString &fileName, const FileIdentity &asked, FileError *why)
{
    if (why)
        *why = {};
    const QString path = withTrailingSeparator(folder) + fileName;
    if (!(fileIdentity(path) == asked))
        return Deletion::Gone;
    // Not while another workstation appends a run to it.
    FileLock lock(path);
    switch (lock.acquire()) {
    case FileLock::Result::Locked:
        break;
    case FileLock::Result::Busy:
        return Deletion::InUse;
    case FileLock::Result::Failed:
        if (why)
            *why = lock.error();
        return Deletion::Failed;
    }
    // Only the regular file asked about; a file replaced while the lock was waited for, and
    // the files of every other name, stay as they are.
    const FileError removed = removeFile(path, asked);
    if (removed.kind == FileError::Changed || removed.kind == FileError::Missing)
        return Deletion::Gone;
    if (removed.failed()) {
        if (why)
            *why = removed;
        return Deletion::Failed;
    }
    return Deletion::Deleted;
}

QString freeFolderName(const QString &parent, const QString &base)
{
    const QDir dir(parent);
    QString name = base;
    for (int n = 2; dir.exists(name) || QFileInfo(dir.filePath(name)).isSymLink(); ++n)
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return name;
}

} // namespace UserDirectory
