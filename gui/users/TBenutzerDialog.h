#pragma once

#include "gui/common/TOwnFenster.h"

class FolderTree;
class PictureButton;
class QLabel;
class QListWidget;

// The user selection dialog: a tree of the folders below BasisPfad, the users of the selected
// folder, new folders and users, deleting a user (F12) and opening one. It works on its
// DialogFolder and DialogFileName; "Öffnen" ends it with 1, everything else with 2.
// It acts only inside BasisPfad: a folder reached through a link, or a user file that is a
// link, is refused with a message naming it.
// Whoever opens it hands it the data folder and the working copies of the folder and the file
// name (BasisPfad, DialogFolder, DialogFileName) and takes them back afterwards.
class TBenutzerDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TBenutzerDialog(QWidget *parent = nullptr);

    // The data folder, the folder selected (kept while the tree moves) and the file chosen.
    QString BasisPfad;
    QString DialogFolder;
    QString DialogFileName;

    QWidget *ppp = nullptr;
    QLabel *NL1 = nullptr;
    FolderTree *ShellTree = nullptr;
    PictureButton *Benutzerbutton = nullptr;
    QLabel *NL2 = nullptr;
    QListWidget *BenutzerListbox = nullptr;
    PictureButton *NeuUserButton = nullptr;
    PictureButton *okbutton = nullptr;
    PictureButton *abbrechenbutton = nullptr;

    void FillUserList();
    void okbuttonClick();
    void cancelbuttonClick();
    void NeuUserButtonClick();
    void BenutzerbuttonClick();
    void DeleteSelectedUser();

    // The name a new folder gets: "Neuer Ordner" / "New folder".
    static QString newFolderBaseName();
    // The note that another workstation holds the user file's lock.
    static QString fileInUseText();
    // The note that an entry lies outside the data folder (also through a link) and is left alone.
    static QString refusedText(const QString &entry);

protected:
    void FormShow() override;
    bool keyPreview(QKeyEvent *event) override;

private:
    // Whether folder is the data folder or below it, reached without a link (or simply gone, so
    // that the step fails by itself); when not and sayWhy, the refused entry is named.
    bool insideDataFolder(const QString &folder, bool sayWhy);
    void refuse(const QString &entry);
};

// The one user selection dialog, created on first use (as a window of `parent`) and kept to the end.
TBenutzerDialog &benutzerDialog(QWidget *parent = nullptr);
