#pragma once

#include "core/files/KeptRun.h"
#include "core/files/SafeFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <optional>

// Recovery files: every run that is not saved into its owner's file yet is written at once to a
// file of its own in a folder of the account's own (never the data folder, which a practice
// may share), so that a crash, a power cut or a killed program does not lose it. The file names
// the owner and holds the run as the block it will be appended as. It goes when the run is
// saved or dropped. A Tavok holds the files of its own runs (an advisory lock on each), so a
// second start finds only the files whose program has ended.
class UnsavedRunStore {
public:
    UnsavedRunStore() = default; // no folder: nothing is written
    explicit UnsavedRunStore(const QString &folder);
    ~UnsavedRunStore() = default; // lets go of the files it holds; they stay on disk

    UnsavedRunStore(const UnsavedRunStore &) = delete;
    UnsavedRunStore &operator=(const UnsavedRunStore &) = delete;

    // The folder (made, the account's alone, when a file is first written). Files held so far
    // are let go.
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // Writes a new recovery file for run and its owner, flushed to the disk, and holds it.
    // Returns the file's name; empty when it could not be written (logged).
    QString keep(const RunResult &run, const RunOwner &owner);
    // Removes the recovery file of that name (a run saved or dropped). False when it was there
    // and could not be removed.
    bool drop(const QString &name);

    // The recovery files that no running Tavok holds (left by a program that ended without
    // saving them), oldest first; from now on they are held by this one. A file that cannot be
    // read as one is set aside under the name "<name>.kaputt" and logged; half-written ones of
    // an ended program are removed.
    QList<KeptRun> leftBehind();

    // The bytes of a recovery file, and the run and owner read back from them (nothing when
    // they are not a whole recovery file).
    static QByteArray fileBytes(const RunResult &run, const RunOwner &owner);
    static std::optional<KeptRun> parse(const QByteArray &bytes);

private:
    QString m_folder;
    std::map<QString, SafeFile> m_held; // file name -> the open file holding its lock
};
