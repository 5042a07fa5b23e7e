#pragma once

#include <QString>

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
};

// The configured folder when it is usable, otherwise defaultFolder (made with every missing
// folder above it as prepareBasisPfad does, when it lies below a documents folder).
DataFolderChoice chooseDataFolder(const QString &configured, const QString &documentsFolder,
                                  const QString &programFolder);

// The start-up notice that the configured folder cannot be used and which folder is used
// instead, in the current language.
QString unusableDataFolderMessage(const QString &configured, const QString &used);
