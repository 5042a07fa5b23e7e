// Start-up decisions: screen class, command line, working size, folders, date and time texts,
// display mode and the main-screen layout arithmetic.
#include "core/startup/CommandLine.h"
#include "core/startup/DisplayMode.h"
#include "core/layout/MainScreenLayout.h"
#include "core/pictures/ScreenClass.h"
#include "core/startup/StartupPaths.h"
#include "core/pictures/BitmapList.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in the order they stand here. A slot whose name ends in _data is
// not a test itself: it builds the table for the slot with the same name without the ending, which
// then runs once per row. The names and types in addColumn and QFETCH must agree, because they are
// only matched at run time.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each limit: 1 to 750 gives class 640, 751 to 820 gives 800,
    // and 821 upwards gives 1024. Widths of 0 and below are expected in the large class, not the
    // small one.
    void screenClass_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expectedClass");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("0 counts as the large class") << 0 << 1024 << 12;
        QTest::newRow("negative") << -5 << 1024 << 12;
        QTest::newRow("1") << 1 << 640 << 8;
        QTest::newRow("750 last small") << 750 << 640 << 8;
        QTest::newRow("751 first middle") << 751 << 800 << 10;
        QTest::newRow("820 last middle") << 820 << 800 << 10;
        QTest::newRow("821 first large") << 821 << 1024 << 12;
        QTest::newRow("2000") << 2000 << 1024 << 12;
    }
    void screenClass()
    {
        QFETCH(int, width);
        QFETCH(int, expectedClass);
        QFETCH(int, fontSize);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it inside the class. The font size is derived from the raw width, not from the
        // class found before.
        QCOMPARE(::screenClass(width), expectedClass);
        QCOMPARE(mainButtonFontSize(width), fontSize);
    }

    // A hostWindow of -1 means that no window was named. The width and height in rows without
    // debug are only fillers, since the test compares them just when debug is true.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("windowed");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("hostWindow");
        QTest::newRow("none") << QStringList{} << false << false << 0 << 0 << qint64(-1);
        QTest::newRow("win") << QStringList{"win"} << true << false << 0 << 0 << qint64(-1);
        // The word win is matched with its case, unlike the hwnd key, which the rows below accept
        // in both spellings.
        QTest::newRow("WIN is not win") << QStringList{"WIN"} << false << false << 0 << 0 << qint64(-1);
        QTest::newRow("debug 800 600") << QStringList{"debug", "800", "600"} << false << true << 800 << 600
                                       << qint64(-1);
        // Zero and negative sizes pass through the parser unchanged. They are dealt with later, by
        // workingSize, shownWorkingArea and screenClass.
        QTest::newRow("debug 0 600 is taken as given") << QStringList{"debug", "0", "600"} << false << true << 0
                                                       << 600 << qint64(-1);
        QTest::newRow("debug with a negative width") << QStringList{"debug", "-5", "600"} << false << true << -5
                                                     << 600 << qint64(-1);
        // The debug option needs both numbers. If one is absent or unreadable, the whole option is
        // dropped and debugSize stays false, so a width of 800 alone has no effect.
        QTest::newRow("debug without height") << QStringList{"debug", "800"} << false << false << 0 << 0
                                              << qint64(-1);
        QTest::newRow("debug with a non-number") << QStringList{"debug", "800", "6x0"} << false << false << 0
                                                 << 0 << qint64(-1);
        QTest::newRow("win hwnd") << QStringList{"win", "hwnd=12345"} << true << false << 0 << 0
                                  << qint64(12345);
        // The x fills the first place, because a host window is not read from the first argument
        // (see the row with hwnd=5 alone). The blanks around 77 must not spoil the number.
        QTest::newRow("HWND upper case, blanks") << QStringList{"x", "HWND= 77 "} << false << false << 0 << 0
                                                 << qint64(77);
        QTest::newRow("hwnd not a number") << QStringList{"win", "HWND=abc"} << true << false << 0 << 0
                                           << qint64(-1);
        QTest::newRow("hwnd as first argument is ignored") << QStringList{"hwnd=5"} << false << false << 0 << 0
                                                           << qint64(-1);
        // The value begins after the first = sign, so the text to convert is "1hwnd=5". That is no
        // number, and the result stays -1 instead of becoming 5.
        QTest::newRow("text before hwnd, first = counts") << QStringList{"win", "a=1hwnd=5"} << true << false
                                                          << 0 << 0 << qint64(-1);
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, windowed);
        QFETCH(bool, debug);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qint64, hostWindow);
        const CommandLine cmd = parseCommandLine(args);
        QCOMPARE(cmd.windowed, windowed);
        QCOMPARE(cmd.debugSize, debug);
        if (debug) {
            QCOMPARE(cmd.debugWidth, width);
            QCOMPARE(cmd.debugHeight, height);
        }
        // QCOMPARE wants the same type on both sides, hence the cast to the column's qint64.
        QCOMPARE(qint64(cmd.hostWindow), hostWindow);
    }

    // The working size as asked (it chooses the picture class) and the area the windows take:
    // never smaller than the smallest class, so that "debug 0 0" still shows a window.
    void workingSizeClamp_data()
    {
        // The column expected is the size that workingSize returns, while shown is the area after
        // the lower limit of 640 x 480 has been applied. The two differ only for rows that ask for
        // less than that.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("clamped");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<int>("pictureClass");
        // Without debug the working size is 1024 x 768 even on a larger screen. Filling the screen
        // is left to the scaling tested further down.
        QTest::newRow("no debug") << QStringList{"win"} << QSize(1920, 1080) << QSize(1024, 768) << false
                                  << QSize(1024, 768) << 1024;
        QTest::newRow("fits") << QStringList{"debug", "800", "600"} << QSize(1024, 768) << QSize(800, 600)
                              << false << QSize(800, 600) << 800;
        QTest::newRow("exactly the screen") << QStringList{"debug", "1024", "768"} << QSize(1024, 768)
                                            << QSize(1024, 768) << false << QSize(1024, 768) << 1024;
        QTest::newRow("too large") << QStringList{"debug", "2000", "2000"} << QSize(1280, 1024)
                                   << QSize(1280, 1024) << true << QSize(1280, 1024) << 1024;
        // One side that is too large is enough to replace both. The height 900 exceeds 768, so the
        // width becomes 1024 although 800 would have fitted, and the picture class moves from 800
        // to 1024 with it.
        QTest::newRow("only too high") << QStringList{"debug", "800", "900"} << QSize(1024, 768)
                                       << QSize(1024, 768) << true << QSize(1024, 768) << 1024;
        QTest::newRow("0 0: large class, smallest area") << QStringList{"debug", "0", "0"} << QSize(1024, 768)
                                                         << QSize(0, 0) << false << QSize(640, 480) << 1024;
        // The lower limit works on each side separately: -5 is raised to 640, while 600 is above
        // 480 and stays. Raising the size does not count as clamped, which reports only a cut to
        // the screen.
        QTest::newRow("negative width: large class, 640 wide") << QStringList{"debug", "-5", "600"} << QSize(1024, 768)
                                                               << QSize(-5, 600) << false << QSize(640, 600) << 1024;
        QTest::newRow("100 100: small class, smallest area") << QStringList{"debug", "100", "100"}
                                                             << QSize(1024, 768) << QSize(100, 100) << false
                                                             << QSize(640, 480) << 640;
        QTest::newRow("800 0: middle class, 480 high") << QStringList{"debug", "800", "0"} << QSize(1024, 768)
                                                       << QSize(800, 0) << false << QSize(800, 480) << 800;
        QTest::newRow("640 480 as asked") << QStringList{"debug", "640", "480"} << QSize(1024, 768)
                                          << QSize(640, 480) << false << QSize(640, 480) << 640;
    }
    void workingSizeClamp()
    {
        QFETCH(QStringList, args);
        QFETCH(QSize, screen);
        QFETCH(QSize, expected);
        QFETCH(bool, clamped);
        QFETCH(QSize, shown);
        QFETCH(int, pictureClass);
        const WorkingSize size = workingSize(parseCommandLine(args), screen);
        QCOMPARE(QSize(size.width, size.height), expected);
        QCOMPARE(size.clamped, clamped);
        QCOMPARE(shownWorkingArea(size.width, size.height), shown);
        // The class must come from the size as asked, not from the shown area. For "debug 0 0" the
        // width 0 gives class 1024, whereas the shown width of 640 would give class 640.
        QCOMPARE(::screenClass(size.width), pictureClass);
    }

    void basisPfad_data()
    {
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("documents folder") << "/home/anna/Documents" << "/opt/Tavok1/"
                                          << "/home/anna/Documents/Valdorn/Tavok/Daten/";
        // Blanks around the documents path are removed, and a slash already at its end must not be
        // doubled when the subfolders are appended.
        QTest::newRow("documents with slash and blanks") << " /home/anna/Dokumente/ " << "/opt/x/"
                                                         << "/home/anna/Dokumente/Valdorn/Tavok/Daten/";
        // With no documents folder, the data folder lies beside the program folder: /opt/Tavok1/
        // leads to /opt/Daten/. The next row checks that a very short path still gives a usable
        // absolute folder.
        QTest::newRow("no documents, six-letter program folder") << "" << "/opt/Tavok1/" << "/opt/Daten/";
        QTest::newRow("no documents, short path") << "" << "/ab/" << "/Daten/";
    }
    void basisPfad()
    {
        QFETCH(QString, documents);
        QFETCH(QString, programFolder);
        QFETCH(QString, expected);
        QCOMPARE(dataFolderFor(documents, programFolder), expected);
    }

    void createFolderMakesParents()
    {
        QTemporaryDir tmp;
        // Nothing below the temporary folder exists yet, not even Documents, so createFolder has
        // to make each level of the path. QTemporaryDir removes the whole tree when it goes out of
        // scope.
        const QString folder = dataFolderFor(tmp.path() + "/Documents", "/opt/x/");
        QVERIFY(createFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void prepareBasisPfadCreatesOnlyBelowTheDocuments_data()
    {
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<bool>("created");
        QTest::newRow("documents folder: created") << true << true;
        QTest::newRow("no documents folder: fallback not created") << false << false;
    }
    // prepareBasisPfad returns the same path as dataFolderFor in both rows, but it makes the
    // folder on disk only when a documents folder was given. A caller can't conclude from the
    // returned path that the folder exists.
    void prepareBasisPfadCreatesOnlyBelowTheDocuments()
    {
        QFETCH(bool, withDocuments);
        QFETCH(bool, created);
        QTemporaryDir tmp;
        // The fallback for a program in <tmp>/base/Tavok1/ is <tmp>/base/Daten/.
        const QString programFolder = tmp.path() + "/base/Tavok1/";
        // The program folder is really created, so the parent of the fallback exists. The absence
        // of base/Daten/ afterwards therefore can't be due to a missing parent.
        QVERIFY(QDir().mkpath(programFolder));
        const QString documents = withDocuments ? tmp.path() + "/Documents" : QString();
        const QString folder = prepareBasisPfad(documents, programFolder);
        QCOMPARE(folder, dataFolderFor(documents, programFolder));
        QCOMPARE(QFileInfo(folder).isDir(), created);
        if (!withDocuments)
            QCOMPARE(folder, tmp.path() + "/base/Daten/");
    }

    // The slash is added only where it is absent. The folder functions above are tested with
    // program folders that end in a slash, which is the form produced here.
    void programFolderEndsWithSlash()
    {
        QCOMPARE(programFolderFor("/opt/tavok"), QString("/opt/tavok/"));
        QCOMPARE(programFolderFor("/opt/tavok/"), QString("/opt/tavok/"));
    }

    void dateAndTimeIgnoreTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("ar_EG (other digits)") << "ar_EG";
        QTest::newRow("de_DE") << "de_DE";
    }
    void dateAndTimeIgnoreTheLocale()
    {
        QFETCH(QString, locale);
        // A default-constructed QLocale takes over the current default, so this keeps the old
        // setting for the restore below.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const QString date = programDate(QDate(2003, 11, 5));
        const QString time = programTime(QTime(14, 7, 59));
        // The default locale holds for the whole process. It is put back before the comparisons
        // because a failing QCOMPARE leaves the function at once, and later tests would then run
        // under the row's locale.
        QLocale::setDefault(previous);
        // Day and month are padded to two digits, so the 5th becomes 05. The time uses a dot and
        // drops the seconds without rounding: 14:07:59 gives 14.07, not 14.08. Digits must stay 0
        // to 9 even under ar_EG.
        QCOMPARE(date, QString("05.11.2003"));
        QCOMPARE(time, QString("14.07"));
    }

    // The switch is expected in full screen when the screen is not 1024 x 768 or when its depth is
    // too low, as with 8 bits. The last row has the same screen and depth as the one before it, so
    // only windowed accounts for the different result.
    void displayMode_data()
    {
        QTest::addColumn<bool>("windowed");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("switchOn");
        QTest::newRow("1024x768 at 16 bits") << false << QSize(1024, 768) << 16 << false;
        QTest::newRow("1024x768 at 32 bits") << false << QSize(1024, 768) << 32 << false;
        QTest::newRow("1024x768 at 8 bits") << false << QSize(1024, 768) << 8 << true;
        QTest::newRow("larger screen") << false << QSize(1920, 1080) << 24 << true;
        QTest::newRow("win on a larger screen") << true << QSize(1920, 1080) << 24 << false;
    }
    void displayMode()
    {
        QFETCH(bool, windowed);
        QFETCH(QSize, screen);
        QFETCH(int, depth);
        QFETCH(bool, switchOn);
        QCOMPARE(fullScreenSwitch(windowed, screen, depth), switchOn);
    }

    // Depths below 8 are reported as 16 colours and 8 to 14 as 256, while from 15 bits on there is
    // no warning. An empty colours cell stands for that last case.
    void colourDepthWarning_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("colours");
        QTest::newRow("4 bits") << 4 << "16";
        QTest::newRow("7 bits") << 7 << "16";
        QTest::newRow("8 bits") << 8 << "256";
        QTest::newRow("14 bits") << 14 << "256";
        QTest::newRow("15 bits") << 15 << "";
        QTest::newRow("24 bits") << 24 << "";
    }
    void colourDepthWarning()
    {
        QFETCH(int, depth);
        QFETCH(QString, colours);
        const QString text = ::colourDepthWarning(depth);
        if (colours.isEmpty()) {
            QVERIFY(text.isEmpty());
            // The remaining checks look for fixed wording and would fail on the empty text that is
            // right for this row.
            return;
        }
        // QString reads these char literals as UTF-8, so the file must stay saved in that encoding
        // for the umlauts to match.
        QVERIFY(text.startsWith("WICHTIGER HINWEIS:\n\nDieses Programm benötigt"));
        QVERIFY(text.contains("Darstellung von " + colours + " Farben konfiguriert.\n\n"));
        QVERIFY(text.contains("über \"Systemsteuerung/Anzeige\".\nDas Programm"));
    }

    // The scale is the smaller of the two ratios of screen to working area, so the picture keeps
    // its proportions and fits both ways. The space left over is split evenly between the two
    // sides.
    void fitWorkingArea_data()
    {
        QTest::addColumn<QSize>("working");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("4:3 screen") << QSize(1024, 768) << QSize(1440, 1080) << 1.40625 << QPoint(0, 0);
        // The ratios are 1.875 and 1.40625, and the smaller wins. The origin is counted in
        // unscaled units: 1920 / 1.40625 = 1365.33, less 1024 leaves 341.33, and half of that is
        // cut to 170. In screen pixels the border would be 240.
        QTest::newRow("wide screen, black left and right") << QSize(1024, 768) << QSize(1920, 1080) << 1.40625
                                                           << QPoint(170, 0);
        // Here the width decides: 1280 / 800 = 1.6. The height of 1024 then holds 640 units, 40
        // more than needed, which puts 20 above.
        QTest::newRow("tall screen") << QSize(800, 600) << QSize(1280, 1024) << 1.6 << QPoint(0, 20);
        // Smaller than the working area in one or both directions: scaled down the same way.
        QTest::newRow("800 x 600, smaller both ways") << QSize(1024, 768) << QSize(800, 600) << 0.78125 << QPoint(0, 0);
        // The full width is there, but 600 / 768 = 0.78125 governs. Then 1024 / 0.78125 = 1310.72,
        // and half the surplus over 1024 is 143.36, cut to 143.
        QTest::newRow("1024 x 600 netbook, lower only") << QSize(1024, 768) << QSize(1024, 600) << 0.78125
                                                        << QPoint(143, 0);
        QTest::newRow("1280 x 720 projector") << QSize(1024, 768) << QSize(1280, 720) << 0.9375 << QPoint(170, 0);
    }
    void fitWorkingArea()
    {
        QFETCH(QSize, working);
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(QPoint, origin);
        const WorkingAreaFit fit = ::fitWorkingArea(working, screen);
        // QCOMPARE allows doubles a tiny relative difference, so the scale need not match to the
        // last bit.
        QCOMPARE(fit.scale, scale);
        QCOMPARE(QPoint(fit.left, fit.top), origin);
    }

    // The setting holds one factor per screen, in the order of the screens and separated by
    // semicolons. It stays empty when no screen needs scaling.
    void screenScaleFactors_data()
    {
        QTest::addColumn<QList<QSize>>("screens");
        QTest::addColumn<bool>("windowed");
        QTest::addColumn<QByteArray>("factors");
        const QSize working(1024, 768);
        QTest::newRow("the working size: nothing to scale") << QList<QSize>{working} << false << QByteArray();
        QTest::newRow("full screen, up and down") << QList<QSize>{QSize(1920, 1080), QSize(800, 600)} << false
                                                  << QByteArray("1.40625;0.78125");
        // A screen that needs no scaling still gets its "1" once another one is scaled, or the
        // factors would shift to the wrong screens. For 1280 x 800 the height decides: 800 / 768 =
        // 1.041666667.
        QTest::newRow("two screens, one of the working size") << QList<QSize>{working, QSize(1280, 800)} << false
                                                              << QByteArray("1;1.041666667");
        // In a window the factor is held to at most 1. Full screen would give 1.40625 here, but
        // windowed it stays 1, and with nothing to scale the setting is empty.
        QTest::newRow("win: a larger screen stays 1:1") << QList<QSize>{QSize(1920, 1080)} << true << QByteArray();
        QTest::newRow("win: a smaller screen is fitted") << QList<QSize>{QSize(1920, 1080), QSize(1024, 600)} << true
                                                         << QByteArray("1;0.78125");
        QTest::newRow("no screen") << QList<QSize>{} << false << QByteArray();
    }
    void screenScaleFactors()
    {
        QFETCH(QList<QSize>, screens);
        QFETCH(bool, windowed);
        QFETCH(QByteArray, factors);
        QCOMPARE(::screenScaleFactorsSetting(::screenScaleFactors(QSize(1024, 768), screens, windowed)), factors);
    }

    void screenHoldingPointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("chosen");
        QTest::newRow("pointer on the second") << QPoint(2000, 500) << true << 0 << 1;
        QTest::newRow("pointer on the first") << QPoint(0, 0) << true << 1 << 0;
        QTest::newRow("pointer unknown: the primary") << QPoint(2000, 500) << false << 1 << 1;
        // A known position outside both rectangles falls back to the primary screen. The next row
        // goes one step further: primary 7 is no index into the two screens, so the first is
        // taken.
        QTest::newRow("pointer off every screen: the primary") << QPoint(5000, 5000) << true << 1 << 1;
        QTest::newRow("no valid primary: the first") << QPoint(5000, 5000) << true << 7 << 0;
    }
    void screenHoldingPointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, known);
        QFETCH(int, primary);
        QFETCH(int, chosen);
        // The screens stand side by side: the second begins at x = 1920, so the pointer at 2000,
        // 500 lies 80 pixels inside it.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 800)};
        QCOMPARE(::screenHoldingPointer(screens, pointer, known, primary), chosen);
    }

    void layoutMainScreen()
    {
        // Frame edges of 20 make a 1040-wide client a 1000-wide panel.
        MainScreenPictures p;
        p.leftEdge = QSize(20, 20);
        p.rightEdge = QSize(20, 20);
        p.topEdge = QSize(20, 30);
        p.bottomEdge = QSize(20, 40);
        p.groupButton = QSize(300, 250);
        p.smallButton = QSize(150, 40);
        p.logo = QSize(201, 60);
        const MainScreenLayout l = LayoutMainScreen(QSize(1040, 800), p);
        // The panel is the client less the frame: 1040 - 20 - 20 = 1000 wide and 800 - 30 - 40 =
        // 730 high. The positions that follow are relative to the panel, not to the client.
        QCOMPARE(l.panel, QRect(20, 30, 1000, 730));
        // The two group buttons leave 400 of the width free. With 66 between them, the second
        // starts at 167 + 300 + 66 = 533 and ends at 833, which leaves 167 on the right as on the
        // left.
        QCOMPARE(l.tor1.left(), 167);
        QCOMPARE(l.tor2.left(), 533);
        QCOMPARE(l.tor1.top(), (730 - 250) / 2);
        // The odd logo width of 201 exposes the rounding: 799 / 2 is cut to 399, and the added 1
        // makes the left edge 400.
        QCOMPARE(l.logo, QRect((1000 - 201) / 2 + 1, 730 - 60, 201, 60));
        QCOMPARE(l.benutzer, QRect(425, 240 / 2 - 40, 150, 40));
        // Exit midway between the group buttons and the logo.
        QCOMPARE(l.exit.top(), (670 - (240 + 250 + 40)) / 2 + 240 + 250);
        // Row of four: free 400, gap 66, first at (400 - 198) / 2.
        QCOMPARE(l.einstellungen.left(), 101);
        // Each step is button plus gap, 216, so the four start at 101, 317, 533 and 749. The last
        // ends at 899, leaving 101 on the right too.
        QCOMPARE(l.einzelstatistik.left(), 101 + 150 + 66);
        QCOMPARE(l.gesamtstatistik.left(), 101 + 2 * (150 + 66));
        QCOMPARE(l.hilfe.left(), 101 + 3 * (150 + 66));
        QCOMPARE(l.hilfe.top(), 60 + 80);
    }

    void mainFrameTilesAndCutsTheLastCopy()
    {
        // Items 6..14 with distinct sizes; the client is not a multiple of any edge piece.
        QList<QImage> items(16);
        // Only the sizes matter here, and the pixels are never filled in. Entries not set through
        // this helper stay null images.
        auto piece = [&](int i, int w, int h) { items[i] = QImage(w, h, QImage::Format_RGB32); };
        piece(6, 10, 40);  // left edge
        piece(7, 12, 12);  // bottom-right corner
        piece(8, 30, 8);   // top edge
        piece(9, 14, 14);  // top-left corner
        piece(10, 16, 16); // top-right corner
        piece(12, 11, 45); // right edge
        piece(13, 35, 9);  // bottom edge
        piece(14, 13, 13); // bottom-left corner
        BitmapList scheme;
        scheme.setImages(items);

        const QList<FramePiece> pieces = mainFramePieces(QSize(100, 90), scheme);
        // Collects the targets of one item in the order of the list, so the comparisons below
        // check the sequence of the copies as well as their places.
        auto of = [&](int item) {
            QList<QRect> rects;
            for (const FramePiece &p : pieces)
                if (p.item == item)
                    rects << p.target;
            return rects;
        };
        // Copies of the 30 wide piece start at 0, 30, 60 and 90, and the last is cut to the 10
        // pixels that remain. The edges run the full length, under the corners.
        QCOMPARE(of(8), (QList<QRect>{{0, 0, 30, 8}, {30, 0, 30, 8}, {60, 0, 30, 8}, {90, 0, 10, 8}}));
        QCOMPARE(of(13), (QList<QRect>{{0, 81, 35, 9}, {35, 81, 35, 9}, {70, 81, 30, 9}}));
        QCOMPARE(of(6), (QList<QRect>{{0, 0, 10, 40}, {0, 40, 10, 40}, {0, 80, 10, 10}}));
        // The right edge starts at 100 - 11 = 89. Two copies of 45 fill the height of 90 exactly,
        // so no empty third piece may appear.
        QCOMPARE(of(12), (QList<QRect>{{89, 0, 11, 45}, {89, 45, 11, 45}}));
        // Corners come last, over the edges.
        QCOMPARE(pieces.size() - 4, 12);
        // The edges take 4 + 3 + 3 + 2 = 12 entries, at 0 to 11, so index 12 is the first corner.
        // Corners must follow the edges to cover their ends when painted in list order.
        QCOMPARE(pieces.at(12).item, 9);
        // Corners are set flush with the client's far sides by their own size: 100 - 16 = 84 here,
        // 90 - 13 = 77 and 100 - 12 = 88 below.
        QCOMPARE(of(10), QList<QRect>{QRect(84, 0, 16, 16)});
        QCOMPARE(of(14), QList<QRect>{QRect(0, 77, 13, 13)});
        QCOMPARE(of(7), QList<QRect>{QRect(88, 78, 12, 12)});
    }
};

// The generated main() creates only a QCoreApplication, so the tests run without a display. QImage
// works under it, but widgets and QPixmap would not.
QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
