#pragma once

#include "gui/common/TOwnFenster.h"

class FolderTree;
class PictureButton;
class QLabel;
class QListWidget;

// The user selection dialog: a tree of the folders below BasisPfad, the users of the selected
// folder, new folders and users, deleting a user (F12) and opening one. It works on the
// session's DialogFolder and DialogFileName; "Öffnen" ends it with 1, everything else with 2.
class TBenutzerDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TBenutzerDialog(QWidget *parent = nullptr);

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

protected:
    void FormShow() override;
    bool keyPreview(QKeyEvent *event) override;
};

// The one user selection dialog, created on first use (as a window of `parent`) and kept to the end.
TBenutzerDialog &benutzerDialog(QWidget *parent = nullptr);
