#pragma once

// The users of a folder. A user is nothing but a file "<name>.dat"; the folder holds any
// number of them. Folder paths end with '/'.

#include "core/files/FileIdentity.h"
#include "core/files/SafeFile.h"

#include <QString>
#include <QStringList>

namespace UserDirectory {

// The folder path with one trailing '/' (kept when it already ends with '/' or '\').
QString withTrailingSeparator(const QString &folder);

// Every entry of folder whose name ends in ".dat" in any letter case (hidden ones and
// sub-folders included), in the order of their user names (see sortUserFileNames). A missing
// folder has no users.
QStringList userFileNames(const QString &folder);

// File names in the order a reader looks for a name in a list: by user name, alphabetically,
// ignoring letter case, umlauts and accented letters beside their plain letters, numbers by
// their value (Team2 before Team10). Names that differ only in case keep a fixed order.
void sortUserFileNames(QStringList &fileNames);

// The user name of a file name: without its last four characters.
QString userName(const QString &fileName);

// A name that stays a plain file name inside its folder: not empty, no '/' or '\', no control
// character, and neither "." nor "..".
bool isSafeUserName(const QString &name);

enum class Creation {
    Created, // an empty file folder + name + ".dat" now exists
    Exists,  // a file of that name, in any letter case, was there already; nothing was touched
    Failed,  // unsafe name, missing folder or missing rights, a link, folder or FIFO of that name
    InUse,   // another workstation held the file's lock for the whole wait; nothing was touched
};

// Creates the empty file of user `name` in folder (the account's alone, or as the practice
// folder gives) exclusively, holding the file's lock (FileLock) meanwhile. why (when given)
// names the entry that made it fail.
Creation createUser(const QString &folder, const QString &name, FileError *why = nullptr);

enum class Deletion {
    Deleted, // the file is gone
    Gone,    // folder + fileName is no longer the file that was asked about; nothing was touched
    Failed,  // it is, but could not be deleted (or it is no regular file)
    InUse,   // another workstation held the file's lock for the whole wait; nothing was touched
};

// Deletes the user file folder + fileName, holding the file's lock meanwhile, and only when that
// entry is still the regular file whose identity was taken when the user was asked (a folder
// renamed or a file replaced meanwhile leaves every file alone). Nothing beside it is touched.
// why (when given) names the entry that made it fail.
Deletion deleteUser(const QString &folder, const QString &fileName, const FileIdentity &asked,
                    FileError *why = nullptr);

// A name for a new sub-folder of parent that is not taken yet: base itself, or base with
// " (2)", " (3)" ... appended.
QString freeFolderName(const QString &parent, const QString &base);

} // namespace UserDirectory
