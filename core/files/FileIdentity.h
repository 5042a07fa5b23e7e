#pragma once

#include <QString>

#include <cstdint>

// What makes a directory entry the same file whatever its name or folder is called: the device
// and the file number on it (the inode; on Windows the volume serial and the file index). A
// file renamed or moved within its device keeps it; a new file of the same name gets another.
struct FileIdentity {
    bool valid = false; // false: there was no entry to take it from
    std::uint64_t device = 0;
    std::uint64_t file = 0;

    // Equal only when both were taken from an entry and name the same file.
    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.valid && b.valid && a.device == b.device && a.file == b.file;
    }
};

// The identity of the entry at path itself (a symbolic link is not followed); invalid when
// there is none.
FileIdentity fileIdentity(const QString &path);
