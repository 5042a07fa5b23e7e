#pragma once

#include <QString>

// Who may read what Tavok creates in its data folder. Below the account's own data folder a new
// file is the account's alone (0600) and so is a new folder (0700). Below a practice folder,
// which several workstations and accounts share, a new file or folder follows the folder it is
// made in: it takes that folder's group (as a set-group-id folder hands it on) and no more
// rights than the folder gives. Permissions of what exists already are never changed.
namespace FileModes {

// The practice folder (set once at start-up); empty when the data folder is the account's own.
void setPracticeFolder(const QString &folder);
QString practiceFolder();

// Gives a file that was just created at path the rights described above; false when they
// could not be set. The entry itself is changed, never what a link of that name leads to.
bool settleNewFile(const QString &path);
// The same for a new file open as fd in the folder open as folderFd (system descriptors).
bool settleNewFile(int fd, int folderFd, const QString &path);
// The same for a folder that was just created.
bool settleNewFolder(const QString &path);

// Creates folder and every missing folder above it, each new one settled as above; folders
// that exist are left as they are. False when the folder does not exist afterwards.
bool makeFolderPath(const QString &folder);

} // namespace FileModes
