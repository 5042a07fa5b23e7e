// The program's own files (pictures, texts, the language) open only as plain files: anything
// else put at their names is refused at once, never waited on.
#include "core/files/ProgramFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Puts one kind of entry at DATA/hilfe.rtf in a fresh temporary folder, then hands openProgramFile
// a QFile that is not yet open. The text in the entry column drives the set-up: it names what to
// make and whether the path holds it directly or through a link.
class TestProgramFile : public QObject {
    Q_OBJECT
private slots:
    void opensOnlyPlainFiles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a plain file") << "file" << true;
        QTest::newRow("a link to a plain file") << "link to file" << true;
        QTest::newRow("nothing") << "missing" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a FIFO") << "fifo" << false;
        QTest::newRow("a link to a FIFO") << "link to fifo" << false;
    }

    void opensOnlyPlainFiles()
    {
        QFETCH(QString, entry);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DATA/hilfe.rtf"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DATA")));
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        const bool linked = entry.startsWith(QLatin1String("link to "));
        const QString made = linked ? target : path;
        // The prefix is 8 characters long, so "link to fifo" leaves "fifo", which is then made at
        // the target.
        const QString kind = linked ? entry.mid(8) : entry;
        // The kind "missing" matches no branch, so the path stays empty for that row.
        if (kind == QLatin1String("file")) {
            QFile f(made);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf1 Hilfe}");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(made));
        } else if (kind == QLatin1String("fifo")) {
            // With no writer at the other end, an ordinary blocking open for reading would hang on
            // this entry.
            QCOMPARE(::mkfifo(QFile::encodeName(made).constData(), 0600), 0);
        }
        if (linked)
            QVERIFY(QFile::link(target, path));

        QFile file(path);
        QCOMPARE(openProgramFile(file), opens);
        // The return value and the state of the QFile have to agree: a refused file must not be
        // left open.
        QCOMPARE(file.isOpen(), opens);
        if (opens)
            QCOMPARE(file.readAll(), QByteArray("{\\rtf1 Hilfe}"));
    }
};

QTEST_GUILESS_MAIN(TestProgramFile)
#include "test_program_file.moc"
