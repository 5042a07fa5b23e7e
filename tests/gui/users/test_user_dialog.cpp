// The user selection dialog and its name entry on real folders in a temporary folder:
// listing, creating, deleting and opening users, new folders, and the captions.
#include "support/DialogDriver.h"
#include "support/HostileFolder.h"

#include "gui/users/FolderTree.h"
#include "gui/users/TBenutzerDialog.h"
#include "core/files/FileLock.h"
#include "gui/users/TTextEingabeDialog.h"
#include "gui/main/MainScreenWindows.h"
#include "gui/common/DialogAnswers.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QString CreationError = QStringLiteral("Fehler beim Anlegen des Benutzers.");

void touch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
}

QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The folders the tree has read (its "folder read" lines) while `step` ran.
QStringList foldersRead(const std::function<void()> &step)
{
    static QStringList *seen = nullptr;
    QStringList lines;
    seen = &lines;
    QLoggingCategory::setFilterRules(QStringLiteral("tavok.ui.info=true"));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (seen && text.startsWith(QStringLiteral("folder read ")))
            seen->append(text.mid(12));
    });
    step();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    seen = nullptr;
    return lines;
}

// The names of the tree's items below `index`, and below them, as "a", "a/b".
QStringList treeItems(const QAbstractItemModel *model, const QModelIndex &index, const QString &prefix = {})
{
    QStringList names;
    for (int row = 0; row < model->rowCount(index); ++row) {
        const QModelIndex child = model->index(row, 0, index);
        const QString name = prefix + child.data().toString();
        names << name << treeItems(model, child, name + QLatin1Char('/'));
    }
    return names;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList datFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The next name entry gets `typed` and its OK button; a name of blanks keeps it open, and it
// is then cancelled.
void answerNameEntry(const QString &typed)
{
    DialogAnswers::setNext(QStringLiteral("TTextEingabeDialog"), typed.trimmed().isEmpty() ? 2 : 1,
                           [typed](QDialog &dialog) {
                               auto &entry = static_cast<TTextEingabeDialog &>(dialog);
                               entry.NameEdit->setText(typed);
                               entry.okbuttonClick();
                           });
}

} // namespace


class TestUserDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_basis; // BasisPfad, with its trailing '/'

    SessionState &session() { return programState().session; }

    // Runs the dialog as the program does and hands it to `input` once it is on screen;
    // `input` ends it (a dialog left open ends with -1).
    int showDialog(const std::function<void(TBenutzerDialog &)> &input)
    {
        TBenutzerDialog &d = benutzerDialog();
        return runModal(d, [&] {
            // The session's working copies go in and come back as the main screen hands them.
            MainScreenWindows(nullptr, {}).chooseUser();
            return d.result();
        }, [&] { input(d); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        programState().env.ScreenWidth = 1024;
        programState().env.ScreenHeight = 768;
    }

    // Every test starts with an empty BasisPfad of its own.
    void init()
    {
        static int n = 0;
        m_basis = m_tmp.filePath(QStringLiteral("Daten%1").arg(++n)) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(m_basis));
        programState().env.BasisPfad = m_basis;
        session() = SessionState();
        MessageBoxAnswers::reset();
        DialogAnswers::reset();
    }

    // Which folder the tree shows, and which users its list holds.
    void folderAndList_data()
    {
        QTest::addColumn<QString>("dialogFolder"); // relative to BasisPfad, or absolute
        QTest::addColumn<QString>("shown");        // relative to BasisPfad
        QTest::addColumn<QStringList>("users");
        const QStringList rootUsers{".hidden", "a.dat", "grp", "ro", "Team1", "UPPER"};
        QTest::newRow("empty: the root") << "" << "" << rootUsers;
        QTest::newRow("a sub-folder") << "Praxis/" << "Praxis/" << QStringList{"Anna"};
        QTest::newRow("a sub-folder without the trailing separator") << "Praxis" << "Praxis/" << QStringList{"Anna"};
        QTest::newRow("a folder outside: the root") << "/tmp/" << "" << rootUsers;
        QTest::newRow("a folder that has gone: the root") << "Gone/" << "" << rootUsers;
    }

    void folderAndList()
    {
        QFETCH(QString, dialogFolder);
        QFETCH(QString, shown);
        QFETCH(QStringList, users);
        for (const char *name : {"a.dat.dat", "Team1.dat", "UPPER.DAT", "notes.txt", ".hidden.dat", "dat"})
            touch(m_basis + QLatin1String(name));
        touch(m_basis + QStringLiteral("ro.dat"));
        QFile::setPermissions(m_basis + QStringLiteral("ro.dat"), QFile::ReadOwner);
        QDir(m_basis).mkpath(QStringLiteral("grp.dat"));
        QDir(m_basis).mkpath(QStringLiteral("Praxis"));
        touch(m_basis + QStringLiteral("Praxis/Anna.dat"));
        session().DialogFolder = dialogFolder.startsWith('/') ? dialogFolder : m_basis + dialogFolder;

        QStringList seen;
        QString current, folder;
        QString selectedTree;
        const int result = showDialog([&](TBenutzerDialog &d) {
            seen = listed(d.BenutzerListbox);
            current = d.BenutzerListbox->currentItem() ? d.BenutzerListbox->currentItem()->text() : QString();
            folder = d.DialogFolder;
            selectedTree = d.ShellTree->selectedFolder();
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(result, 2);
        QCOMPARE(folder, m_basis + shown);
        QCOMPARE(selectedTree + QLatin1Char('/'), m_basis + shown);
        QCOMPARE(seen, users);
        QCOMPARE(current, seen.value(0)); // the first item is selected
        QCOMPARE(session().DialogFileName, QString()); // cancelled: nothing chosen
    }

    // Opening: the item text plus ".dat", by the button or a double click; nothing selected
    // gives the hint and the dialog stays open.
    void open_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("a.dat.dat by the button") << "a.dat" << false;
        QTest::newRow("UPPER.DAT by a double click") << "UPPER" << true;
    }

    void open()
    {
        QFETCH(QString, item);
        QFETCH(bool, doubleClick);
        for (const char *name : {"a.dat.dat", "UPPER.DAT", "b.dat"})
            touch(m_basis + QLatin1String(name));
        const int result = showDialog([&](TBenutzerDialog &d) {
            QListWidgetItem *it = d.BenutzerListbox->findItems(item, Qt::MatchExactly).value(0);
            QVERIFY(it);
            d.BenutzerListbox->setCurrentItem(it);
            if (doubleClick) {
                const QPoint at = d.BenutzerListbox->visualItemRect(it).center();
                QTest::mouseClick(d.BenutzerListbox->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(d.BenutzerListbox->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(d.okbutton, Qt::LeftButton);
            }
        });
        QCOMPARE(result, 1);
        QCOMPARE(session().DialogFolder, m_basis);
        // The file's own name, so that it is found again where letter case counts.
        QCOMPARE(session().DialogFileName, item == "UPPER" ? QStringLiteral("UPPER.DAT") : item + ".dat");
    }

    void openWithNothingSelected()
    {
        MessageBoxAnswers::setNext({2});
        bool stayedOpen = false;
        const int result = showDialog([&](TBenutzerDialog &d) {
            QTest::mouseClick(d.okbutton, Qt::LeftButton);
            stayedOpen = d.isVisible();
            QTest::mouseClick(d.abbrechenbutton, Qt::LeftButton);
        });
        QVERIFY(stayedOpen);
        QCOMPARE(result, 2);
        QCOMPARE(MessageBoxAnswers::askedTexts(),
                 QStringList{"Bitte wählen Sie einen Benutzer aus der Liste oder legen Sie einen neuen Benutzer an."});
    }

    // "Neuer Benutzer" with what the name entry returns.
    void newUser_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("selectedBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("selectedAfter"); // "first": the list's first item
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("blanks round the name are dropped")
            << QStringList() << "" << "  Anna  " << QStringList{"Anna.dat"} << "Anna" << QStringList();
        QTest::newRow("after creating, the new user is selected")
            << QStringList{"Bob", "Carl"} << "Carl" << "Dora" << QStringList{"Bob.dat", "Carl.dat", "Dora.dat"}
            << "Dora" << QStringList();
        QTest::newRow("the new user is selected where the list puts it")
            << QStringList{"bob", "Dora"} << "Dora" << "Carl" << QStringList{"Carl.dat", "Dora.dat", "bob.dat"}
            << "Carl" << QStringList();
        QTest::newRow("an existing user: selection kept, no message")
            << QStringList{"Anna", "Bob"} << "Bob" << "Anna" << QStringList{"Anna.dat", "Bob.dat"} << "Bob"
            << QStringList();
        QTest::newRow("an existing user in other letters: nothing")
            << QStringList{"ANNA", "Bob"} << "Bob" << "anna" << QStringList{"ANNA.dat", "Bob.dat"} << "Bob"
            << QStringList();
        QTest::newRow("blanks only: nothing") << QStringList{"Bob"} << "Bob" << "   " << QStringList{"Bob.dat"} << "Bob"
                                             << QStringList();
        // Names that would put the file somewhere else than the chosen folder.
        for (const char *name : {"../../x", "sub/x", "..\\x", ".", "..", "tab\tx", "new\nline"})
            QTest::newRow(qPrintable(QStringLiteral("rejected: %1").arg(QLatin1String(name))))
                << QStringList{"Bob"} << "Bob" << name << QStringList{"Bob.dat"} << "Bob" << QStringList{CreationError};
    }

    void newUser()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, selectedBefore);
        QFETCH(QString, typed);
        QFETCH(QStringList, files);
        QFETCH(QString, selectedAfter);
        QFETCH(QStringList, messages);

        QVERIFY(QDir().mkpath(m_basis + "Praxis/sub"));
        const QString folder = m_basis + "Praxis/";
        for (const QString &name : existing)
            touch(folder + name + ".dat");
        session().DialogFolder = folder;
        answerNameEntry(typed);
        MessageBoxAnswers::setNext({2});

        QStringList seen;
        QString current;
        showDialog([&](TBenutzerDialog &d) {
            if (!selectedBefore.isEmpty())
                d.BenutzerListbox->setCurrentItem(d.BenutzerListbox->findItems(selectedBefore, Qt::MatchExactly).value(0));
            d.NeuUserButtonClick();
            seen = listed(d.BenutzerListbox);
            current = d.BenutzerListbox->currentItem() ? d.BenutzerListbox->currentItem()->text() : QString();
            d.done(2);
        });
        QCOMPARE(datFiles(folder), files);
        QCOMPARE(sorted(seen), sorted(QStringList(files).replaceInStrings(".dat", "")));
        QCOMPARE(current, selectedAfter);
        QCOMPARE(MessageBoxAnswers::askedTexts(), messages);
        // Nothing appeared anywhere else.
        QCOMPARE(datFiles(m_basis), QStringList());
        QCOMPARE(datFiles(m_tmp.path()), QStringList());
        QCOMPARE(datFiles(m_basis + "Praxis/sub"), QStringList());
        QCOMPARE(QDir(QDir::rootPath()).exists("x.dat"), false);
    }

    // A folder where no file can be created: the message, and the list as it was.
    void newUserFails_data()
    {
        QTest::addColumn<bool>("readOnly"); // otherwise the folder has gone meanwhile
        QTest::newRow("read-only folder") << true;
        QTest::newRow("folder removed meanwhile") << false;
    }

    void newUserFails()
    {
        QFETCH(bool, readOnly);
        const QString folder = m_basis + "Praxis/";
        QVERIFY(QDir().mkpath(folder));
        touch(folder + "Bob.dat");
        session().DialogFolder = folder;
        answerNameEntry(QStringLiteral("Anna"));
        MessageBoxAnswers::setNext({2});
        bool created = false;
        showDialog([&](TBenutzerDialog &d) {
            if (readOnly) {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                // Whoever may write anyway (root) cannot show this failure.
                QFile probe(folder + "probe");
                created = probe.open(QIODevice::WriteOnly);
                probe.remove();
            } else {
                QVERIFY(QDir(folder).removeRecursively());
            }
            if (!created)
                d.NeuUserButtonClick();
            d.done(2);
        });
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (created)
            QSKIP("this user may write into read-only folders");
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{CreationError});
        QVERIFY(!QFile::exists(folder + "Anna.dat"));
    }

    // F12 asks, and deletes only after Yes; the list is read again.
    void deleteUser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("Yes") << 6 << QStringList{"Bob.dat"};
        QTest::newRow("No") << 2 << QStringList{"Anna.dat", "Bob.dat"};
    }

    void deleteUser()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, files);
        touch(m_basis + "Anna.dat");
        touch(m_basis + "Bob.dat");
        MessageBoxAnswers::setNext({answer});
        QStringList seen;
        showDialog([&](TBenutzerDialog &d) {
            d.BenutzerListbox->setCurrentItem(d.BenutzerListbox->findItems("Anna", Qt::MatchExactly).value(0));
            QTest::keyClick(d.windowHandle(), Qt::Key_F12);
            seen = listed(d.BenutzerListbox);
            d.done(2);
        });
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{"Soll der Benutzer Anna wirklich gelöscht werden?"});
        QCOMPARE(datFiles(m_basis), files);
        QCOMPARE(sorted(seen), QStringList(files).replaceInStrings(".dat", ""));
    }

    // Another workstation holds the file for longer than the wait: neither F12 nor "Neuer
    // Benutzer" touches it, and both say why.
    void fileInUseIsLeftAlone()
    {
        touch(m_basis + "Anna.dat");
        FileLock otherWorkstation(m_basis + "Anna.dat");
        QCOMPARE(otherWorkstation.acquire(), FileLock::Result::Locked);
        session().DialogFolder = m_basis;
        answerNameEntry(QStringLiteral("Anna"));
        MessageBoxAnswers::setNext({6, 2, 2});
        showDialog([&](TBenutzerDialog &d) {
            d.BenutzerListbox->setCurrentItem(d.BenutzerListbox->findItems("Anna", Qt::MatchExactly).value(0));
            QTest::keyClick(d.windowHandle(), Qt::Key_F12);
            d.NeuUserButtonClick();
            d.done(2);
        });
        QCOMPARE(MessageBoxAnswers::askedTexts(),
                 (QStringList{"Soll der Benutzer Anna wirklich gelöscht werden?", TBenutzerDialog::fileInUseText(),
                              TBenutzerDialog::fileInUseText()}));
        QCOMPARE(datFiles(m_basis), QStringList{"Anna.dat"});
    }

    // A link in place of a user's file, put there by another account of the practice: "Neuer
    // Benutzer" of that name and F12 on it refuse and name it; what it leads to stays as it is.
    void aLinkInPlaceOfAUserIsNamed()
    {
        QTemporaryDir outside;
        const QString privateFile = outside.filePath(QStringLiteral("private.txt"));
        {
            QFile file(privateFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("private\n");
        }
        const QString link = m_basis + "Anna.dat";
        QVERIFY(QFile::link(privateFile, link));
        session().DialogFolder = m_basis;
        answerNameEntry(QStringLiteral("Anna"));
        MessageBoxAnswers::setNext({2, 6, 2});
        showDialog([&](TBenutzerDialog &d) {
            d.NeuUserButtonClick();
            d.BenutzerListbox->setCurrentItem(d.BenutzerListbox->findItems("Anna", Qt::MatchExactly).value(0));
            QTest::keyClick(d.windowHandle(), Qt::Key_F12);
            d.done(2);
        });
        const QString why = FileError{FileError::Link, link, 0}.text();
        QCOMPARE(MessageBoxAnswers::askedTexts(),
                 (QStringList{CreationError + u'\n' + why, "Soll der Benutzer Anna wirklich gelöscht werden?",
                              "Der Benutzer Anna wurde nicht gelöscht.\n" + why}));
        QCOMPARE(QFile::symLinkTarget(link), privateFile);
        QFile file(privateFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("private\n"));
        QVERIFY(QFile::remove(link));
    }

    // The list is in alphabetical order, whatever order the file system keeps: letter case
    // does not count, umlauts stand with their plain letters, numbers by their value.
    void userOrder()
    {
        // Made in an order that is neither sorted nor reversed.
        const QStringList made{"Team10", "anna", "zoe", "Ärger", "Bob", "Team2", "carl", "Anna", "Zahn", "bea"};
        for (const QString &name : made)
            touch(m_basis + name + ".dat");
        QStringList seen;
        showDialog([&](TBenutzerDialog &d) {
            seen = listed(d.BenutzerListbox);
            d.done(2);
        });
        QCOMPARE(seen, (QStringList{"Anna", "anna", "Ärger", "bea", "Bob", "carl", "Team2", "Team10", "Zahn", "zoe"}));
    }

    // While a question is open the tree follows the file system and may show another folder:
    // F12 deletes exactly the file it asked about, and only while it is still that file; a new
    // user goes into the folder that was selected when the name was asked.
    void folderChangesWhileAsked_data()
    {
        QTest::addColumn<QString>("action"); // "delete" (F12, Yes) or "new user" (Bob)
        QTest::addColumn<QString>("change"); // what happens to the folder A or its file meanwhile
        QTest::addColumn<QStringList>("files"); // every .dat file below BasisPfad afterwards
        QTest::addColumn<QStringList>("messages");

        const QString question = QStringLiteral("Soll der Benutzer Anna wirklich gelöscht werden?");
        const QString gone = QStringLiteral("Der Benutzer Anna ist im Ordner \"%1A\" nicht mehr vorhanden.");
        QTest::newRow("F12, nothing changes") << "delete" << "" << QStringList{"Anna.dat"} << QStringList{question};
        QTest::newRow("F12, the folder is renamed") << "delete" << "rename folder" << QStringList{"Anna.dat", "B/Anna.dat"}
                                                   << QStringList{question, gone};
        QTest::newRow("F12, the folder is removed") << "delete" << "remove folder" << QStringList{"Anna.dat"}
                                                   << QStringList{question, gone};
        QTest::newRow("F12, the file is replaced by another") << "delete" << "replace file"
                                                             << QStringList{"A/Anna.dat", "Anna.dat"}
                                                             << QStringList{question, gone};
        QTest::newRow("new user, nothing changes") << "new user" << "" << QStringList{"A/Anna.dat", "A/Bob.dat", "Anna.dat"}
                                                  << QStringList();
        QTest::newRow("new user, the folder is renamed") << "new user" << "rename folder"
                                                        << QStringList{"Anna.dat", "B/Anna.dat"} << QStringList{CreationError};
    }

    void folderChangesWhileAsked()
    {
        QFETCH(QString, action);
        QFETCH(QString, change);
        QFETCH(QStringList, files);
        QFETCH(QStringList, messages);
        const QString folderA = m_basis + "A/";
        QVERIFY(QDir().mkpath(folderA));
        touch(m_basis + "Anna.dat");
        touch(folderA + "Anna.dat");
        touch(folderA + "Other.dat.new");
        session().DialogFolder = folderA;

        TBenutzerDialog *dialog = nullptr;
        // What happens while the question is on the screen; the tree follows it.
        const auto meanwhile = [&] {
            if (change == "rename folder")
                QVERIFY(QDir(m_basis).rename("A", "B"));
            else if (change == "remove folder")
                QVERIFY(QDir(folderA).removeRecursively());
            else if (change == "replace file")
                QVERIFY(::rename(QFile::encodeName(folderA + "Other.dat.new").constData(),
                                 QFile::encodeName(folderA + "Anna.dat").constData()) == 0);
            if (change.endsWith("folder")) {
                // The tree notices the change by itself; should it be slow, the user clicks the
                // parent folder, which comes to the same.
                if (!QTest::qWaitFor([&] { return benutzerDialog().DialogFolder != folderA; }, 3000))
                    dialog->ShellTree->selectFolder(m_basis);
                QCOMPARE(benutzerDialog().DialogFolder, m_basis);
            }
        };
        if (action == "delete") {
            MessageBoxAnswers::setNext({6, 2});
            MessageBoxAnswers::setWhileAsked([&](const QString &text) {
                if (text.startsWith("Soll der Benutzer"))
                    meanwhile();
            });
        } else {
            MessageBoxAnswers::setNext({2});
            DialogAnswers::setNext(QStringLiteral("TTextEingabeDialog"), 1, [&](QDialog &entry) {
                meanwhile();
                static_cast<TTextEingabeDialog &>(entry).NameEdit->setText("Bob");
            });
        }
        showDialog([&](TBenutzerDialog &d) {
            dialog = &d;
            if (action == "delete") {
                d.BenutzerListbox->setCurrentItem(d.BenutzerListbox->findItems("Anna", Qt::MatchExactly).value(0));
                QTest::keyClick(d.windowHandle(), Qt::Key_F12);
            } else {
                d.NeuUserButtonClick();
            }
            d.done(2);
        });
        QFile::remove(m_basis + "A/Other.dat.new");
        QFile::remove(m_basis + "B/Other.dat.new");
        QStringList found;
        QDirIterator it(m_basis, {"*.dat"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_basis).relativeFilePath(it.next());
        QCOMPARE(sorted(found), files);
        QStringList expected = messages;
        expected.replaceInStrings("%1", QDir::toNativeSeparators(m_basis));
        QCOMPARE(MessageBoxAnswers::askedTexts(), expected);
    }

    void deleteWithEmptyListAsksNothing()
    {
        MessageBoxAnswers::setNext({6});
        showDialog([&](TBenutzerDialog &d) {
            QTest::keyClick(d.windowHandle(), Qt::Key_F12);
            d.done(2);
        });
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList());
    }

    // "Neuer Ordner": a numbered default name when taken, selected and opened for renaming;
    // the renamed folder stays the list's folder; Escape ends the renaming, not the dialog.
    void newFolder()
    {
        QVERIFY(QDir().mkpath(m_basis + "Neuer Ordner"));
        QString editing, afterRename, afterEscape;
        bool editorOpen = false, stillOpen = false;
        showDialog([&](TBenutzerDialog &d) {
            QTest::mouseClick(d.Benutzerbutton, Qt::LeftButton);
            editing = d.DialogFolder;
            editorOpen = d.ShellTree->isRenaming();
            QWidget *editor = QApplication::focusWidget();
            QTest::qWait(300); // the tree goes on reading the file system meanwhile
            QVERIFY(d.ShellTree->isRenaming());
            QCOMPARE(QApplication::focusWidget(), editor);
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, "Praxis");
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(d.DialogFolder, m_basis + "Praxis/");
            afterRename = d.DialogFolder;

            // A second new folder, inside Praxis; Escape leaves it under its default name.
            QTest::mouseClick(d.Benutzerbutton, Qt::LeftButton);
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
            stillOpen = d.isVisible();
            afterEscape = d.DialogFolder;
            d.done(2);
        });
        QCOMPARE(editing, m_basis + "Neuer Ordner (2)/");
        QVERIFY(editorOpen);
        QCOMPARE(afterRename, m_basis + "Praxis/");
        QVERIFY(stillOpen);
        QCOMPARE(afterEscape, m_basis + "Praxis/Neuer Ordner/");
        QCOMPARE(sorted(QDir(m_basis).entryList(QDir::Dirs | QDir::NoDotAndDotDot)),
                 (QStringList{"Neuer Ordner", "Praxis"}));
        QVERIFY(QFileInfo(m_basis + "Praxis/Neuer Ordner").isDir());
    }

    void newFolderFails()
    {
        QVERIFY(QDir().mkpath(m_basis + "Praxis"));
        session().DialogFolder = m_basis + "Praxis/";
        MessageBoxAnswers::setNext({2});
        showDialog([&](TBenutzerDialog &d) {
            QVERIFY(QDir(m_basis + "Praxis").removeRecursively());
            QTest::mouseClick(d.Benutzerbutton, Qt::LeftButton);
            d.done(2);
        });
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{"Fehler beim Anlegen des Ordners."});
    }

    void captions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << int(German)
                                << QStringList{"Benutzer", "Ordner:", "Benutzer:", "Neuer Ordner", "Neuer Benutzer",
                                               "Öffnen", "Abbrechen", "Name", "Name:", "OK", "Abbrechen"};
        QTest::newRow("English") << int(English)
                                 << QStringList{"User", "Folder:", "User:", "New folder", "New user", "Open", "Cancel",
                                                "Name", "Name:", "OK", "Cancel"};
    }

    void captions()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        LanguageScope scope(language);
        QStringList seen;
        showDialog([&](TBenutzerDialog &d) {
            seen << d.windowTitle() << d.NL1->text() << d.NL2->text() << d.Benutzerbutton->text()
                 << d.NeuUserButton->text() << d.okbutton->text() << d.abbrechenbutton->text();
            d.done(2);
        });
        TTextEingabeDialog &e = textEingabeDialog();
        runModal(e, [&] { return e.exec(); }, [&] {
            seen << e.windowTitle() << e.NL1->text() << e.cancelbutton->text() << e.okbutton->text();
            e.done(2);
        });
        QCOMPARE(seen, texts);
        QCOMPARE(TBenutzerDialog::newFolderBaseName(), texts.at(3));
    }

    // The name entry: the swapped buttons, Enter and Escape, the trimmed text, blanks only.
    void nameEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending"); // "OK" (cancelbutton), "Abbrechen" (okbutton), Enter, Escape
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("Enter, trimmed") << "  Anna Maria  " << "Enter" << 1 << "Anna Maria";
        QTest::newRow("the button carrying OK") << "Anna" << "OK" << 1 << "Anna";
        QTest::newRow("the button carrying Abbrechen") << "Anna" << "Abbrechen" << 2 << "Anna";
        QTest::newRow("Escape") << "Anna" << "Escape" << 2 << "Anna";
        QTest::newRow("blanks only stay open") << "   " << "Enter" << -1 << "";
        QTest::newRow("blanks only, the OK button") << "   " << "OK" << -1 << "";
    }

    void nameEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(int, result);
        QFETCH(QString, text);
        TTextEingabeDialog &e = textEingabeDialog();
        e.NameEdit->setText("left from before");
        QString atShow;
        const int got = runModal(e, [&] { return e.exec(); }, [&] {
            atShow = e.NameEdit->text();
            QTest::keyClicks(e.NameEdit, typed);
            if (ending == "Enter")
                QTest::keyClick(e.windowHandle(), Qt::Key_Return);
            else if (ending == "Escape")
                QTest::keyClick(e.windowHandle(), Qt::Key_Escape);
            else
                QTest::mouseClick(ending == "OK" ? e.cancelbutton : e.okbutton, Qt::LeftButton);
            if (e.isVisible()) {
                QCOMPARE(e.NameEdit->text(), text);
                e.done(-1);
            }
        });
        QCOMPARE(atShow, QString());
        QCOMPARE(got, result);
        QCOMPARE(e.enteredName(), text);
    }

    // The tree shows the data folder as its one top item and reads nothing above it, nor below
    // a linked sub-folder; also when the data folder is missing, and after F5.
    void treeStaysInsideTheDataFolder_data()
    {
        QTest::addColumn<bool>("dataFolderExists");
        QTest::newRow("the data folder") << true;
        QTest::newRow("a missing data folder") << false;
    }

    void treeStaysInsideTheDataFolder()
    {
        QFETCH(bool, dataFolderExists);
        const QString outside = m_tmp.filePath(QStringLiteral("outside-%1").arg(dataFolderExists));
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/Fremd")));
        QVERIFY(QDir().mkpath(m_basis + "Praxis/Raum 1"));
        QVERIFY(QDir().mkpath(m_basis + ".versteckt"));
        QVERIFY(QFile::link(outside, m_basis + "Verweis"));
        QVERIFY(QFile::link(outside, m_basis + "Praxis/Verweis"));
        if (!dataFolderExists) {
            QVERIFY(QDir(m_basis).removeRecursively());
            programState().env.BasisPfad = m_basis + "fehlt/";
        }
        session().DialogFolder = m_basis + "Praxis/Verweis/";
        const QString root = programState().env.BasisPfad.chopped(1);

        QStringList items, readAtF5;
        int topItems = 0;
        QString shown;
        const QStringList read = foldersRead([&] {
            showDialog([&](TBenutzerDialog &d) {
                d.ShellTree->expandAll();
                topItems = d.ShellTree->model()->rowCount();
                items = treeItems(d.ShellTree->model(), d.ShellTree->model()->index(0, 0));
                shown = d.DialogFolder;
                readAtF5 = foldersRead([&] { QTest::keyClick(d.windowHandle(), Qt::Key_F5); });
                d.done(2);
            });
        });
        QCOMPARE(topItems, 1);
        QCOMPARE(read.isEmpty(), !dataFolderExists);
        for (const QString &folder : read + readAtF5)
            QVERIFY2(folder == root || folder.startsWith(root + QLatin1Char('/')), qPrintable(folder));
        if (dataFolderExists) {
            QCOMPARE(items, (QStringList{"Praxis", "Praxis/Raum 1"}));
            // The linked folder asked for is not entered: the list shows the data folder's users.
            QCOMPARE(shown, m_basis);
        } else {
            QCOMPARE(items, QStringList());
            QCOMPARE(shown, programState().env.BasisPfad);
        }
    }

    // Every step of the dialog against hostile entries put where it looks: a sub-folder and a
    // user file that are links, FIFOs, sockets, devices or folders. Nothing outside the data
    // folder is created or changed, nothing blocks, and a link is refused by name.
    void hostileEntries_data()
    {
        hostile::addEntryRows();
    }

    void hostileEntries()
    {
        QFETCH(hostile::Entry, entry);
        hostile::Folder folder;
        programState().env.BasisPfad = folder.data();
        if (!folder.plant(entry, folder.data("Praxis")) || !folder.plant(entry, folder.data("Anna.dat")))
            QSKIP("this account cannot make such an entry");
        touch(folder.data("Real.dat"));
        const QByteArray before = folder.outsideFingerprint();
        const bool link = entry == hostile::Entry::LinkToPrivateFile || entry == hostile::Entry::DanglingLink
                          || entry == hostile::Entry::LinkToFolder || entry == hostile::Entry::LinkToDevZero;
        const hostile::Watchdog watchdog(QStringLiteral("user dialog on a %1").arg(hostile::entryName(entry)));
        session().DialogFolder = folder.data("Praxis/");
        answerNameEntry(QStringLiteral("Bob"));
        MessageBoxAnswers::setNext({2, 2, 2, 2});

        QStringList items;
        QString shown;
        int opened = 0;
        showDialog([&](TBenutzerDialog &d) {
            d.ShellTree->expandAll();
            items = treeItems(d.ShellTree->model(), d.ShellTree->model()->index(0, 0));
            shown = d.DialogFolder;
            // As if the tree had shown Praxis when it was still a folder.
            d.DialogFolder = folder.data("Praxis/");
            d.NeuUserButtonClick();
            d.ShellTree->selectFolder(folder.data());
            d.FillUserList();
            d.BenutzerListbox->setCurrentItem(d.BenutzerListbox->findItems("Anna", Qt::MatchExactly).value(0));
            QTest::mouseClick(d.okbutton, Qt::LeftButton);
            opened = d.result();
            if (d.isVisible())
                d.done(2);
        });
        QCOMPARE(folder.outsideFingerprint(), before);
        QCOMPARE(items, entry == hostile::Entry::Folder ? (QStringList{"Anna.dat", "Praxis"}) : QStringList());
        QCOMPARE(shown, entry == hostile::Entry::Folder ? folder.data("Praxis/") : folder.data());
        const QStringList asked = MessageBoxAnswers::askedTexts();
        if (entry == hostile::Entry::Folder) {
            QVERIFY(QFileInfo(folder.data("Praxis/Bob.dat")).isFile());
        } else {
            // The new user's folder is refused by name; a user file that is a link is not opened.
            QVERIFY2(asked.value(0) == TBenutzerDialog::refusedText(folder.data("Praxis")), qPrintable(asked.join('|')));
            QCOMPARE(asked.size(), link ? 2 : 1);
            if (link)
                QCOMPARE(asked.value(1), TBenutzerDialog::refusedText(folder.data("Anna.dat")));
        }
        QCOMPARE(opened, link ? 0 : 1);
    }

    // The main screen's user button on the real dialog: the message names the user without
    // ".dat", and the newly opened user has no run to show.
    void openFromMainScreen()
    {
        QVERIFY(QDir().mkpath(m_basis + "Praxis"));
        touch(m_basis + "Praxis/Team1.dat");
        session().DialogFolder = QStringLiteral("stale");
        session().UserFolder = m_basis + "Praxis/";
        session().lastRun.trialCount = 8;
        MessageBoxAnswers::setNext({2});
        TBenutzerDialog &d = benutzerDialog();
        runModal(d, [&] { MainScreenActions(nullptr).flows.user(); return 0; }, [&] {
            QTest::mouseClick(d.okbutton, Qt::LeftButton);
        });
        QCOMPARE(session().UserFolder, m_basis + "Praxis/");
        QCOMPARE(session().UserFileName, QStringLiteral("Team1.dat"));
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{"Die Datei \"Team1\" wurde geöffnet."});
        QCOMPARE(session().lastRun.trialCount, 0);
    }
};

QTEST_MAIN(TestUserDialog)
#include "test_user_dialog.moc"
