#include "gui/users/TBenutzerDialog.h"

#include "gui/users/FolderTree.h"
#include "gui/users/TTextEingabeDialog.h"
#include "core/files/FileIdentity.h"
#include "core/files/FolderBelow.h"
#include "core/files/UserDirectory.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/WidgetLook.h"
#include "gui/common/PictureButton.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QLabel>
#include <QListWidget>

namespace {

QLabel *makeLabel(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, DialogColours::Light);
    label->setPalette(pal);
    return label;
}

} // namespace

TBenutzerDialog::TBenutzerDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(QStringLiteral("TBenutzerDialog"));
    setFont(arialBoldPixels(13));
    setKeyPreview(true);

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(560, 380);
    setColours(ppp, DialogColours::Panel);

    NL1 = makeLabel("NL1", QRect(16, 10, 260, 18), ppp);
    ShellTree = new FolderTree(ppp);
    ShellTree->setObjectName(QStringLiteral("ShellTree"));
    ShellTree->setGeometry(16, 30, 260, 250);
    Benutzerbutton = PictureButton::actionButton(ppp);
    Benutzerbutton->setObjectName(QStringLiteral("Benutzerbutton"));
    Benutzerbutton->move(77, 288);

    NL2 = makeLabel("NL2", QRect(292, 10, 252, 18), ppp);
    BenutzerListbox = new QListWidget(ppp);
    BenutzerListbox->setObjectName(QStringLiteral("BenutzerListbox"));
    BenutzerListbox->setGeometry(292, 30, 252, 250);
    BenutzerListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    BenutzerListbox->setUniformItemSizes(true);
    NeuUserButton = PictureButton::actionButton(ppp);
    NeuUserButton->setObjectName(QStringLiteral("NeuUserButton"));
    NeuUserButton->move(349, 288);

    okbutton = PictureButton::dialogButton(ppp);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->move(134, 332);
    abbrechenbutton = PictureButton::dialogButton(ppp);
    abbrechenbutton->setObjectName(QStringLiteral("abbrechenbutton"));
    abbrechenbutton->move(288, 332);
    for (PictureButton *b : {Benutzerbutton, NeuUserButton, okbutton, abbrechenbutton})
        b->setFont(arialBoldPixels(13));

    connect(ShellTree, &FolderTree::selectedFolderChanged, this, &TBenutzerDialog::FillUserList);
    connect(ShellTree, &FolderTree::editingStarted, this, &TBenutzerDialog::FillUserList);
    connect(Benutzerbutton, &PictureButton::clicked, this, &TBenutzerDialog::BenutzerbuttonClick);
    connect(NeuUserButton, &PictureButton::clicked, this, &TBenutzerDialog::NeuUserButtonClick);
    connect(okbutton, &PictureButton::clicked, this, &TBenutzerDialog::okbuttonClick);
    connect(abbrechenbutton, &PictureButton::clicked, this, &TBenutzerDialog::cancelbuttonClick);
    connect(BenutzerListbox, &QListWidget::itemDoubleClicked, this, &TBenutzerDialog::okbuttonClick);

    setContentPanel(ppp);
}

QString TBenutzerDialog::newFolderBaseName()
{
    return tr("Neuer Ordner");
}

void TBenutzerDialog::FormShow()
{
    {
        // The tree is read afresh at every showing; the list is filled once, for the folder
        // it ends on.
        const QSignalBlocker quiet(ShellTree);
        ShellTree->setRootFolder(BasisPfad);
        ShellTree->selectFolder(DialogFolder);
    }
    FillUserList();

    setWindowTitle(tr("Benutzer"));
    NL1->setText(tr("Ordner:"));
    NL2->setText(tr("Benutzer:"));
    Benutzerbutton->setText(tr("Neuer Ordner"));
    NeuUserButton->setText(tr("Neuer Benutzer"));
    okbutton->setText(tr("Öffnen"));
    abbrechenbutton->setText(tr("Abbrechen"));
    ShellTree->setFocus();
}

void TBenutzerDialog::FillUserList()
{
    DialogFolder = UserDirectory::withTrailingSeparator(ShellTree->selectedFolder());
    BenutzerListbox->clear();
    // A folder that has become a link meanwhile is not read.
    if (!FolderBelow::check(BasisPfad, DialogFolder).inside)
        return;
    const QStringList fileNames = UserDirectory::userFileNames(DialogFolder);
    QStringList names;
    names.reserve(fileNames.size());
    for (const QString &fileName : fileNames)
        names.append(UserDirectory::userName(fileName));
    // All at once: a folder may hold ten thousand users.
    BenutzerListbox->addItems(names);
    for (int row = 0; row < fileNames.size(); ++row) {
        // The file keeps the letter case of its extension (UPPER.DAT), or it is not found again.
        BenutzerListbox->item(row)->setData(Qt::UserRole, fileNames[row]);
    }
    if (BenutzerListbox->count() > 0)
        BenutzerListbox->setCurrentRow(0);
}

void TBenutzerDialog::okbuttonClick()
{
    const QListWidgetItem *item = BenutzerListbox->currentItem();
    if (!item || !item->isSelected()) {
        //~ message-box 6 ok
        Meldungsfenster(tr("Bitte wählen Sie einen Benutzer aus der Liste oder legen Sie einen neuen Benutzer an."),
                        tr("Hinweis"), MessageOptions::ok(6));
        return;
    }
    const QString fileName = item->data(Qt::UserRole).toString();
    if (!insideDataFolder(DialogFolder, true))
        return;
    // A user file that is a link leads to a file elsewhere: it is not opened.
    if (QFileInfo(DialogFolder + fileName).isSymLink()) {
        refuse(DialogFolder + fileName);
        return;
    }
    DialogFileName = fileName;
    done(DialogResult::Ok);
}

void TBenutzerDialog::cancelbuttonClick()
{
    done(DialogResult::Cancel);
}

void TBenutzerDialog::NeuUserButtonClick()
{
    // The user goes into the folder that was selected when the name was asked, even if the
    // tree has moved on meanwhile.
    const QString folder = DialogFolder;
    TTextEingabeDialog &entry = textEingabeDialog(this);
    if (entry.exec() != DialogResult::Ok || !insideDataFolder(folder, true))
        return;
    const QString fileName = entry.enteredName() + QStringLiteral(".dat");
    FileError why;
    switch (UserDirectory::createUser(folder, entry.enteredName(), &why)) {
    case UserDirectory::Creation::Exists:
        return;
    case UserDirectory::Creation::Created:
        FillUserList();
        // The new user is selected, so that "Öffnen" opens the user just made.
        if (DialogFolder == folder) {
            for (int row = 0; row < BenutzerListbox->count(); ++row) {
                if (BenutzerListbox->item(row)->data(Qt::UserRole).toString() == fileName) {
                    BenutzerListbox->setCurrentRow(row);
                    break;
                }
            }
        }
        return;
    case UserDirectory::Creation::Failed:
        // Which entry of the folder stood in the way, when one did.
        //~ message-box 6 ok
        Meldungsfenster(why.addedTo(tr("Fehler beim Anlegen des Benutzers.")), tr("Hinweis"), MessageOptions::ok(6));
        return;
    case UserDirectory::Creation::InUse:
        Meldungsfenster(fileInUseText(), tr("Hinweis"), MessageOptions::ok(6));
        return;
    }
}

QString TBenutzerDialog::fileInUseText()
{
    //~ message-box 6 ok
    return tr("Die Benutzerdatei wird gerade an einem anderen Arbeitsplatz geschrieben. Es wurde nichts "
              "geändert; bitte versuchen Sie es gleich noch einmal.");
}

void TBenutzerDialog::BenutzerbuttonClick()
{
    if (!insideDataFolder(ShellTree->selectedFolder(), true))
        return;
    const QString name = UserDirectory::freeFolderName(ShellTree->selectedFolder(), newFolderBaseName());
    if (!ShellTree->createFolder(name))
        //~ message-box 6 ok
        Meldungsfenster(tr("Fehler beim Anlegen des Ordners."), tr("Hinweis"), MessageOptions::ok(6));
}

void TBenutzerDialog::DeleteSelectedUser()
{
    const QListWidgetItem *item = BenutzerListbox->currentItem();
    if (!item || !item->isSelected())
        return;
    // Folder, file and the file's identity are taken together before asking: while the
    // question is open the tree follows the file system and may select another folder.
    const QString folder = DialogFolder;
    const QString fileName = item->data(Qt::UserRole).toString();
    const QString name = item->text();
    const FileIdentity asked = fileIdentity(folder + fileName);
    //~ message-box 6 yes-no name
    if (Meldungsfenster(tr("Soll der Benutzer %1 wirklich gelöscht werden?").arg(name), QString(),
                        MessageOptions::question(6)) != MessageAnswer::Yes)
        return;
    if (!insideDataFolder(folder, true)) {
        FillUserList();
        return;
    }
    FileError why;
    switch (UserDirectory::deleteUser(folder, fileName, asked, &why)) {
    case UserDirectory::Deletion::Gone:
        //~ message-box 6 ok name folder
        Meldungsfenster(tr("Der Benutzer %1 ist im Ordner \"%2\" nicht mehr vorhanden.")
                            .arg(name, QDir::toNativeSeparators(QDir::cleanPath(folder))),
                        tr("Hinweis"), MessageOptions::ok(6));
        break;
    case UserDirectory::Deletion::InUse:
        Meldungsfenster(fileInUseText(), tr("Hinweis"), MessageOptions::ok(6));
        break;
    case UserDirectory::Deletion::Failed:
        // Not a silent failure when an entry of the folder stood in the way: it is named.
        if (why.addsToMessages())
            Meldungsfenster(why.addedTo(tr("Der Benutzer %1 wurde nicht gelöscht.").arg(name)), tr("Hinweis"),
                            MessageOptions::ok(6));
        break;
    case UserDirectory::Deletion::Deleted:
        break;
    }
    FillUserList();
}

bool TBenutzerDialog::insideDataFolder(const QString &folder, bool sayWhy)
{
    const FolderBelow::Check inside = FolderBelow::check(BasisPfad, folder);
    // A folder that has simply gone is no refusal: the step itself then fails and says so.
    if (inside.inside || inside.missing)
        return true;
    if (sayWhy)
        refuse(inside.refused);
    return false;
}

void TBenutzerDialog::refuse(const QString &entry)
{
    Meldungsfenster(refusedText(entry), tr("Hinweis"), MessageOptions::ok(6));
}

QString TBenutzerDialog::refusedText(const QString &entry)
{
    //~ message-box 6 ok file
    return tr("\"%1\" liegt nicht im Datenordner oder ist ein Verweis auf einen anderen Ort. Tavok verwendet es "
              "nicht; es wurde nichts geändert.")
        .arg(QDir::toNativeSeparators(entry));
}

bool TBenutzerDialog::keyPreview(QKeyEvent *event)
{
    // While a folder is being renamed its editor takes Escape and Enter itself.
    if (ShellTree->isRenaming())
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        cancelbuttonClick();
        return true;
    case Qt::Key_F5:
        ShellTree->reread();
        return true;
    case Qt::Key_F12:
        DeleteSelectedUser();
        return true;
    default:
        return false;
    }
}

TBenutzerDialog &benutzerDialog(QWidget *parent)
{
    return longLivedDialog<TBenutzerDialog>(parent);
}
