#pragma once

#include "core/files/FileIdentity.h"

#include <QString>

// Whose run a kept run is: the user file that was open when it finished, or nobody. A run is
// saved into that file only (checked by its identity), never into another.
struct RunOwner {
    QString folder;        // ends with '/'; empty for nobody
    QString fileName;      // "<name>.dat"; empty for nobody
    FileIdentity identity; // of the file when the user was opened; invalid when not known

    bool nobody() const { return fileName.isEmpty(); }
    QString path() const { return folder + fileName; }

    friend bool operator==(const RunOwner &a, const RunOwner &b)
    {
        return a.folder == b.folder && a.fileName == b.fileName && a.identity.valid == b.identity.valid
               && a.identity.device == b.identity.device && a.identity.file == b.identity.file;
    }
};
