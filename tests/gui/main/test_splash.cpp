// The splash window: sized to its picture, or blue at its design size without one.
#include "support/Controls.h"
#include "gui/main/TIntroForm.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // "picture" writes a real 200 x 100 bitmap
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture") << "DATA" << "splash.bmp" << QByteArray("picture") << QSize(200, 100) << true;
        QTest::newRow("names in another case") << "Data" << "SPLASH.BMP" << QByteArray("picture") << QSize(200, 100)
                                               << true;
        QTest::newRow("missing") << "DATA" << "other.bmp" << QByteArray("picture") << QSize(515, 302) << false;
        QTest::newRow("broken") << "DATA" << "splash.bmp" << QByteArray("BM\x10\x00garbage") << QSize(515, 302) << false;
        QTest::newRow("cut short") << "DATA" << "splash.bmp" << QByteArray("half") << QSize(515, 302) << false;
        // 27 bytes that the bitmap decoder would make into a picture of 16899 x 1972 pixels.
        QTest::newRow("a few bytes naming a huge picture") << "DATA" << "splash.bmp"
                                                           << QByteArray("fixture:splash/names_a_huge_picture.bmp")
                                                           << QSize(515, 302) << false;
        // A picture in another format whose header names one size and whose decoder then makes
        // a larger one (here a GIF whose header says 1024 x 0 and which reads as 1024 x 32768).
        QTest::newRow("larger when read than named") << "DATA" << "splash.bmp"
                                                      << QByteArray("fixture:splash/grows_when_read.gif")
                                                      << QSize(515, 302) << false;
        // The file names its true length, but the pixel rows end halfway.
        QTest::newRow("rows missing") << "DATA" << "splash.bmp" << QByteArray("rows missing") << QSize(515, 302) << false;
        // Opening a FIFO would wait for a writer for ever, and the program would never start.
        QTest::newRow("a FIFO") << "DATA" << "splash.bmp" << QByteArray("fifo") << QSize(515, 302) << false;
    }

    void picture()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString path = dir.path() + u'/' + folder + u'/' + file;
        if (content == "picture" || content == "half" || content == "rows missing") {
            QImage image(200, 100, QImage::Format_RGB888);
            image.fill(Qt::yellow);
            QVERIFY(image.save(path, "BMP"));
            if (content == "half")
                QVERIFY(QFile::resize(path, 60));
            if (content == "rows missing") {
                QVERIFY(QFile::resize(path, 4000));
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.seek(2));
                const char length[4] = {char(4000 & 0xff), char(4000 >> 8), 0, 0};
                QVERIFY(f.write(length, 4) == 4);
            }
        } else if (content == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (content.startsWith("fixture:")) {
            QVERIFY(QFile::copy(qEnvironmentVariable("TAVOK_TEST_DATA") + "/fixtures/" + content.mid(8), path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TIntroForm splash;
        QCOMPARE(splash.loadPicture(dir.path() + u'/'), shown);
        QCOMPARE(splash.size(), size);
        // Of a fixed size, so that a tiling compositor floats it instead of filling the screen.
        QCOMPARE(splash.minimumSize(), size);
        QCOMPARE(splash.maximumSize(), size);
        QCOMPARE(!control<QLabel>(&splash, "Bild")->pixmap().isNull(), shown);
        // Blue where no picture lies.
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(0, 0, 255));
        const QColor seen = shown ? QColor(Qt::yellow) : QColor(0, 0, 255);
        // The splash draws its picture itself before its picture control is shown ...
        QCOMPARE(splash.grab().toImage().pixelColor(5, 5), seen);
        // ... and the control holds it once the splash stands on the screen.
        splash.showSplash(dir.path() + u'/', QRect(0, 0, 1024, 768));
        QCOMPARE(control<QLabel>(&splash, "Bild")->isVisible(), shown);
        QCOMPARE(splash.grab().toImage().pixelColor(5, 5), seen);
    }

    void centredOnTheScreen()
    {
        TIntroForm splash;
        splash.showSplash(QStringLiteral("/nonexistent/"), QRect(0, 0, 1024, 768));
        QCOMPARE(splash.geometry(), QRect((1024 - 515) / 2, (768 - 302) / 2, 515, 302));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.isVisible());
    }

    void paintedOnceWhenShown()
    {
        // The splash stands on the screen painted once: a second paint had to wait for the
        // window system to take the first (tens of milliseconds of the start on a dense screen).
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter;
        TIntroForm splash;
        splash.installEventFilter(&counter);
        splash.showSplash(QStringLiteral("/nonexistent/"), QRect(0, 0, 1024, 768));
        QCOMPARE(counter.paints, 1);
    }
};

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
