#pragma once

#include <QString>
#include <QStringList>

// The data folder of a practice: several workstations keep their users in one folder on the
// practice's file server. The setting "DataFolder" (organisation "Valdorn", application
// "Tavok") names it; the account's own settings file comes before the computer's (on Linux
// ~/.config/Valdorn/Tavok.conf, then /etc/xdg/Valdorn/Tavok.conf), so an administrator can set
// it for every account. Without the setting the data folder is the account's own BasisPfad.

// The folder the settings name, as written there; empty when none is set.
QString configuredDataFolder();

// True when folder exists as a folder and a file can be made in it.
bool isUsableDataFolder(const QString &folder);

struct DataFolderChoice {
    QString folder;        // BasisPfad, ending with '/'
    bool practice = false; // the configured folder is used
    QString unusable;      // a configured folder that is missing or cannot be written; else empty
    // The documents folder when the data folder below it could not be made or written (the
    // folder beside the program when the system names no documents folder); else empty.
    QString unusableDocuments;
};

// The configured folder when it is usable; otherwise the data folder below the documents
// folder (made with every missing folder above it as prepareBasisPfad does) when that is
// usable; otherwise privateFolder, the account's own fallback (made the account's alone).
DataFolderChoice chooseDataFolder(const QString &configured, const QString &documentsFolder,
                                  const QString &programFolder, const QString &privateFolder);

// The start-up notice that the configured folder cannot be used and which folder is used
// instead, in the current language.
QString unusableDataFolderMessage(const QString &configured, const QString &used);
// The same for a documents folder that cannot hold the data folder.
QString unusableDocumentsFolderMessage(const QString &documents, const QString &used);
// The notices a choice calls for, in the order they are shown.
QStringList dataFolderNotices(const DataFolderChoice &choice);

// The account's own folders outside the documents folder: the fallback data folder
// (<data home>/Valdorn/Tavok/Daten/) and the folder of the recovery files
// (<state home>/Valdorn/Tavok/Ungespeichert/). On Linux the homes are XDG_DATA_HOME and
// XDG_STATE_HOME (or ~/.local/share and ~/.local/state); elsewhere both are the system's
// place for an account's application data.
QString privateDataFolder();
QString recoveryFolder();
