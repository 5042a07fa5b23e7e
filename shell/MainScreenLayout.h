#pragma once

#include <QRect>
#include <QSize>

class BitmapList;

// Sizes of the main-screen pictures the layout depends on.
struct MainScreenPictures {
    QSize leftEdge;    // item 6
    QSize topEdge;     // item 8
    QSize logo;        // item 11
    QSize rightEdge;   // item 12
    QSize bottomEdge;  // item 13
    QSize groupButton; // item 16
    QSize smallButton; // item 0

    static MainScreenPictures from(const BitmapList &scheme);
};

// Where everything on the main screen stands. Button and logo positions are relative to the panel.
struct MainScreenLayout {
    QRect panel;
    QRect logo;
    QRect tor1;
    QRect tor2;
    QRect benutzer;
    QRect exit;
    QRect einstellungen;
    QRect einzelstatistik;
    QRect gesamtstatistik;
    QRect hilfe;
};

MainScreenLayout LayoutMainScreen(QSize client, const MainScreenPictures &pictures);

// One piece copied at `at`, cut to `cut` (the part of the piece drawn, from its top-left).
struct FramePiece {
    int item;
    QRect target;
};

// The main window's frame: edges tiled from the top-left, the last copy cut, corners over the edges.
QList<FramePiece> mainFramePieces(QSize client, const BitmapList &scheme);
