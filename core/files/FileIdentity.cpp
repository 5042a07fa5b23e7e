/*
 * Asks the operating system for the device and file number of a directory entry, through a handle
 * on Windows and lstat elsewhere; when a query fails, the result stays invalid and so equals
 * nothing.
 */
#include "core/files/FileIdentity.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

FileIdentity fileIdentity(const QString &path)
{
    FileIdentity identity;
#ifdef Q_OS_WIN
    const QString nativePath = QDir::toNativeSeparators(path);
    // Access 0 is enough to query attributes, and full sharing avoids blocking other users of the
    // file. FILE_FLAG_BACKUP_SEMANTICS lets folders open too, and FILE_FLAG_OPEN_REPARSE_POINT
    // opens a link itself.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(nativePath.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(handle, &info)) {
        identity.valid = true;
        identity.device = info.dwVolumeSerialNumber;
        identity.file = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    CloseHandle(handle);
#else
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
        identity.valid = true;
        identity.device = std::uint64_t(info.st_dev);
        identity.file = std::uint64_t(info.st_ino);
    }
#endif
    return identity;
}
