// The practice's data folder: the setting "DataFolder" is read from the account's settings
// file before the computer's; a usable folder becomes BasisPfad, a missing or unwritable one is
// named in a notice and the default folder is used instead. A documents folder that cannot hold
// the data folder is named too, and the account's own folder is used.
#include "core/startup/DataFolder.h"
#include "core/startup/StartupPaths.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;

    QString writeSettings(const QString &folder, const QByteArray &text)
    {
        QDir().mkpath(folder + QStringLiteral("/Valdorn"));
        QFile file(folder + QStringLiteral("/Valdorn/Tavok.conf"));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        // Settings files of this test only: the account's below XDG_CONFIG_HOME, the computer's
        // in the system folder given to QSettings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("user"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_tmp.filePath(QStringLiteral("system")));
    }

    void theAccountsSettingComesBeforeTheComputers()
    {
        QCOMPARE(configuredDataFolder(), QString());
        writeSettings(m_tmp.filePath(QStringLiteral("system")), "[General]\nDataFolder=/srv/praxis/tavok\n");
        QCOMPARE(configuredDataFolder(), QStringLiteral("/srv/praxis/tavok"));
        const QString own = writeSettings(m_tmp.filePath(QStringLiteral("user")), "[General]\nDataFolder=/home/anna/tavok\n");
        QCOMPARE(configuredDataFolder(), QStringLiteral("/home/anna/tavok"));
        QFile::remove(own);
        QFile::remove(m_tmp.filePath(QStringLiteral("system/Valdorn/Tavok.conf")));
    }

    void theDebianPackagesExampleNamesItsFolderOnceInPlace()
    {
        // The example the package ships as documentation, copied where an administrator puts it:
        // its comments leave the one setting it shows.
        QFile example(qEnvironmentVariable("TAVOK_TEST_DATA") + QStringLiteral("/../packaging/deb/Tavok.conf"));
        QVERIFY2(example.open(QIODevice::ReadOnly), qPrintable(example.fileName()));
        const QString placed = writeSettings(m_tmp.filePath(QStringLiteral("system")), example.readAll());
        QCOMPARE(configuredDataFolder(), QStringLiteral("/srv/praxis/tavok"));
        QFile::remove(placed);
    }

    void choice_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("named");

        QTest::newRow("no setting: the own folder") << QString() << false << false;
        QTest::newRow("a usable folder") << m_tmp.filePath(QStringLiteral("praxis")) << true << false;
        QTest::newRow("a usable folder with a slash") << m_tmp.filePath(QStringLiteral("praxis/")) << true << false;
        QTest::newRow("a missing folder") << m_tmp.filePath(QStringLiteral("server/fehlt")) << false << true;
        QTest::newRow("a file, no folder") << m_tmp.filePath(QStringLiteral("datei")) << false << true;
        // Not even the super user can make a file here.
        QTest::newRow("a folder that cannot be written") << QStringLiteral("/proc/self") << false << true;
    }

    void choice()
    {
        QFETCH(QString, configured);
        QFETCH(bool, practice);
        QFETCH(bool, named);
        QDir().mkpath(m_tmp.filePath(QStringLiteral("praxis")));
        QFile file(m_tmp.filePath(QStringLiteral("datei")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString documents = m_tmp.filePath(QStringLiteral("Documents"));

        const DataFolderChoice choice =
            chooseDataFolder(configured, documents, QStringLiteral("/opt/tavok/"), m_tmp.filePath(QStringLiteral("own")));
        QCOMPARE(choice.practice, practice);
        QCOMPARE(choice.unusable, named ? configured : QString());
        if (practice) {
            QCOMPARE(choice.folder, m_tmp.filePath(QStringLiteral("praxis/")));
            QVERIFY(!QFileInfo::exists(documents)); // the own folder is not made
        } else {
            QCOMPARE(choice.folder, dataFolderFor(documents, QStringLiteral("/opt/tavok/")));
            QVERIFY(QFileInfo(choice.folder).isDir());
        }
        // Nothing is left in the folder that was tried.
        QCOMPARE(QDir(m_tmp.filePath(QStringLiteral("praxis"))).entryList(QDir::Files | QDir::Hidden), QStringList());
        QDir(documents).removeRecursively();
    }

    // A documents folder that cannot hold the data folder: named, and the account's own folder
    // is used instead; nothing is made in or above the documents folder.
    void documentsFolder_data()
    {
        QTest::addColumn<QString>("documents"); // below the temporary folder
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing: made") << "home1/Documents" << true;
        QTest::newRow("a plain file") << "home2/Documents" << false;
        QTest::newRow("below a plain file: cannot be made") << "home3/Documents/Dokumente" << false;
        QTest::newRow("a link that leads nowhere") << "home4/Documents" << false;
        QTest::newRow("a folder that cannot be written") << "/proc/self" << false;
    }

    void documentsFolder()
    {
        QFETCH(QString, documents);
        QFETCH(bool, usable);
        const QString path = documents.startsWith('/') ? documents : m_tmp.filePath(documents);
        const QString home = QFileInfo(path).path();
        QDir().mkpath(m_tmp.filePath(QStringLiteral("home2")));
        QDir().mkpath(m_tmp.filePath(QStringLiteral("home3")));
        for (const char *file : {"home2/Documents", "home3/Documents"}) {
            QFile plain(m_tmp.filePath(QLatin1String(file)));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(m_tmp.filePath(QStringLiteral("home4")));
        QFile::link(m_tmp.filePath(QStringLiteral("nowhere/Documents")), m_tmp.filePath(QStringLiteral("home4/Documents")));
        const QString own = m_tmp.filePath(QStringLiteral("own%1/Valdorn/Tavok/Daten/").arg(QTest::currentDataTag()));

        const DataFolderChoice choice = chooseDataFolder(QString(), path, QStringLiteral("/opt/tavok/"), own);
        QVERIFY(!choice.practice);
        if (usable) {
            QCOMPARE(choice.folder, dataFolderFor(path, QStringLiteral("/opt/tavok/")));
            QCOMPARE(choice.unusableDocuments, QString());
            QCOMPARE(dataFolderNotices(choice), QStringList());
            return;
        }
        QCOMPARE(choice.folder, own);
        QVERIFY(QFileInfo(own).isDir());
        QCOMPARE(QFile::permissions(own) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(choice.unusableDocuments, path);
        const QStringList notices = dataFolderNotices(choice);
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].contains(path));
        QVERIFY(notices[0].contains(own));
        QVERIFY(!QFileInfo::exists(m_tmp.filePath(QStringLiteral("nowhere"))));
        if (home.startsWith(m_tmp.path()))
            QCOMPARE(QFileInfo(path).isDir(), false);
    }

    // A practice folder and the documents folder both unusable: two notices, each naming the
    // folder used in the end.
    void bothUnusable()
    {
        QFile plain(m_tmp.filePath(QStringLiteral("docs-file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString own = m_tmp.filePath(QStringLiteral("own-both/"));
        const DataFolderChoice choice = chooseDataFolder(m_tmp.filePath(QStringLiteral("server/fehlt")),
                                                         plain.fileName(), QStringLiteral("/opt/tavok/"), own);
        QCOMPARE(choice.folder, own);
        const QStringList notices = dataFolderNotices(choice);
        QCOMPARE(notices.size(), 2);
        QVERIFY(notices[0].contains(QStringLiteral("server/fehlt")) && notices[0].contains(own));
        QVERIFY(notices[1].contains(plain.fileName()) && notices[1].contains(own));
    }

    void theNoticeNamesBothFolders()
    {
        const QString text = unusableDataFolderMessage(QStringLiteral("/srv/praxis"), QStringLiteral("/home/a/Daten/"));
        QVERIFY(text.contains(QStringLiteral("/srv/praxis")));
        QVERIFY(text.contains(QStringLiteral("/home/a/Daten/")));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
