#pragma once

#include "core/pictures/FrameTiling.h"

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

// The main window's frame from the scheme list's items 6..10 and 12..14.
QList<FramePiece> mainFramePieces(QSize client, const BitmapList &scheme);
