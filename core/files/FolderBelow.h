#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The folders below the data folder, walked on disk one step at a time from the data folder
// itself: a step that is a symbolic link (or no folder) is refused, so nothing here ever
// reaches a folder outside through a linked sub-folder, whatever the path looks like. The
// data folder itself may be reached through links (a documents folder on another disk).
// Paths use '/'; a trailing '/' does not matter.
namespace FolderBelow {

struct Check {
    bool inside = false;
    QString refused;      // the entry that stopped the walk (a link, a file, missing); empty when inside
    bool missing = false; // that entry is simply not there (a folder removed or renamed meanwhile)
};

// Whether folder is root or a folder below it, each step a real folder.
Check check(const QString &root, const QString &folder);

// The sub-folders of folder (root or below it), without links and hidden ones, in the order
// a reader looks for a name; nothing when folder is not a folder inside root.
std::optional<QStringList> subFolders(const QString &root, const QString &folder);

// Makes the sub-folder name in folder (root or below it), the account's alone or as the
// practice folder gives (FileModes). False when folder is not inside root, name is no plain
// name (UserDirectory::isSafeUserName), or it cannot be made (an entry of that name exists).
bool makeSubFolder(const QString &root, const QString &folder, const QString &name);

// Renames the sub-folder from in folder to `to`, never over an existing entry. False when
// folder is not inside root, from is no real folder, `to` is no plain name or is taken.
bool renameSubFolder(const QString &root, const QString &folder, const QString &from, const QString &to);

} // namespace FolderBelow
