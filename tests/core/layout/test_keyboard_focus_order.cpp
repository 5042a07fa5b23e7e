// Keyboard moves between the main screen's buttons: Tab order round the ring, arrows to the
// neighbour in their direction on the real layout of the 1024 x 768 screen.
#include "core/layout/KeyboardFocusOrder.h"
#include "core/layout/MainScreenLayout.h"

#include <QtTest>

using KeyboardFocusOrder::Direction;

// Lets Direction be the type of a test data column. The macro has to stand at global scope, hence
// its place before the unnamed namespace.
Q_DECLARE_METATYPE(KeyboardFocusOrder::Direction)

namespace {

// Reading order of the main screen's buttons.
const QStringList Names{"Benutzerbutton", "Einstellungenbutton", "Einzelstatistikbutton", "Gesamtstatistikbutton",
                        "Hilfebutton", "Tor1", "Tor2", "Exitbutton"};

// The buttons of the main screen at 1024 x 768 with the pictures of class 1024.
QList<QRect> mainScreenButtons()
{
    // The picture sizes feed the real layout function, so the arrow rows below depend on them:
    // other sizes can shift the buttons and change which neighbour is nearest or whether two are
    // equally near.
    MainScreenPictures pictures;
    pictures.leftEdge = {24, 64};
    pictures.topEdge = {64, 24};
    pictures.logo = {270, 80};
    pictures.rightEdge = {24, 64};
    pictures.bottomEdge = {64, 24};
    pictures.groupButton = {300, 300};
    pictures.smallButton = {176, 44};
    const MainScreenLayout l = LayoutMainScreen({1024, 768}, pictures);
    // Must list the buttons in the same order as Names, because the tests turn a name into an
    // index into this list and the result back into a name. The order also decides between equally
    // near neighbours.
    return {l.benutzer, l.einstellungen, l.einzelstatistik, l.gesamtstatistik, l.hilfe, l.tor1, l.tor2, l.exit};
}

} // namespace

class TestKeyboardFocusOrder : public QObject {
    Q_OBJECT
private slots:
    // With 8 buttons the indexes run from 0 to 7, and -1 means that nothing has the focus. Going
    // back from -1 needs a case of its own: the usual (current + 8 - 1) % 8 would give 6, not the
    // last button, 7.
    void tabSteps_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected");
        QTest::newRow("Tab from the first") << 0 << true << 1;
        QTest::newRow("Tab from the last wraps to the first") << 7 << true << 0;
        QTest::newRow("Shift+Tab from the first wraps to the last") << 0 << false << 7;
        QTest::newRow("Shift+Tab from Tor1") << 5 << false << 4;
        QTest::newRow("Tab with nothing focused takes the first") << -1 << true << 0;
        QTest::newRow("Shift+Tab with nothing focused takes the last") << -1 << false << 7;
    }
    void tabSteps()
    {
        QFETCH(int, current);
        QFETCH(bool, forward);
        QFETCH(int, expected);
        QCOMPARE(KeyboardFocusOrder::step(current, 8, forward), expected);
    }

    // Where no button lies in the direction, the expected name is the starting one: the focus
    // stays where it is and does not wrap round as it does with Tab.
    void arrows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Tor1 right") << "Tor1" << Direction::Right << "Tor2";
        QTest::newRow("Tor2 left") << "Tor2" << Direction::Left << "Tor1";
        QTest::newRow("Tor1 left: nothing there") << "Tor1" << Direction::Left << "Tor1";
        QTest::newRow("Tor2 right: nothing there") << "Tor2" << Direction::Right << "Tor2";
        QTest::newRow("Tor1 down") << "Tor1" << Direction::Down << "Exitbutton";
        QTest::newRow("Tor2 down") << "Tor2" << Direction::Down << "Exitbutton";
        QTest::newRow("Tor1 up: the small button above it") << "Tor1" << Direction::Up << "Einzelstatistikbutton";
        QTest::newRow("Tor2 up: the small button above it") << "Tor2" << Direction::Up << "Gesamtstatistikbutton";
        QTest::newRow("Exit up: the two equal, the first in reading order") << "Exitbutton" << Direction::Up << "Tor1";
        QTest::newRow("Exit down: nothing there") << "Exitbutton" << Direction::Down << "Exitbutton";
        QTest::newRow("row right") << "Einstellungenbutton" << Direction::Right << "Einzelstatistikbutton";
        QTest::newRow("row left") << "Hilfebutton" << Direction::Left << "Gesamtstatistikbutton";
        // The user button also lies to the right of this one, but higher up. A button in the same
        // row has to win over it, or the arrow would leave the row halfway.
        QTest::newRow("row right past the user button above") << "Einzelstatistikbutton" << Direction::Right
                                                              << "Gesamtstatistikbutton";
        QTest::newRow("row left past the user button above") << "Gesamtstatistikbutton" << Direction::Left
                                                             << "Einzelstatistikbutton";
        QTest::newRow("row end right") << "Hilfebutton" << Direction::Right << "Hilfebutton";
        QTest::newRow("row up to the user button") << "Einzelstatistikbutton" << Direction::Up << "Benutzerbutton";
        QTest::newRow("row down to Tor1") << "Einstellungenbutton" << Direction::Down << "Tor1";
        QTest::newRow("row down to Tor2") << "Hilfebutton" << Direction::Down << "Tor2";
        QTest::newRow("user button up: nothing there") << "Benutzerbutton" << Direction::Up << "Benutzerbutton";
        // Einzelstatistikbutton and Gesamtstatistikbutton are equally far away, so the lower index
        // wins, 2 before 3. A search that let a later equal candidate replace the earlier one
        // would fail here.
        QTest::newRow("user button down: the two middle ones equal, the first")
            << "Benutzerbutton" << Direction::Down << "Einzelstatistikbutton";
        // Left is not limited to buttons at the same height: from up here the row below counts
        // too, and its nearer button is taken, not the one furthest left.
        QTest::newRow("user button left: the nearer of the row") << "Benutzerbutton" << Direction::Left << "Einzelstatistikbutton";
    }
    void arrows()
    {
        QFETCH(QString, from);
        QFETCH(Direction, direction);
        QFETCH(QString, expected);
        // A misspelt name in a row would pass -1 as the starting index, so the names in the table
        // must match Names exactly.
        const int to = KeyboardFocusOrder::neighbour(mainScreenButtons(), int(Names.indexOf(from)), direction);
        // value() gives an empty string for an index out of range, so a wrong result such as -1
        // shows up as a failed comparison and not as an abort.
        QCOMPARE(Names.value(to), expected);
    }
};

QTEST_GUILESS_MAIN(TestKeyboardFocusOrder)
#include "test_keyboard_focus_order.moc"
