/*
 * Derives every rectangle of the main screen from the client size and the sizes of the scheme's
 * pictures. The panel comes first, then the logo and the two large buttons inside it; the small
 * buttons are fitted into the spaces these leave, so the steps depend on their order.
 */
#include "core/layout/MainScreenLayout.h"

#include "core/pictures/BitmapList.h"
#include "core/pictures/PictureItems.h"

using namespace SchemeItems;

MainScreenPictures MainScreenPictures::from(const BitmapList &scheme)
{
    // Filled by position with values of one type, so a swapped pair would still compile; keep the
    // order of the struct's members.
    return {scheme.size(MainLeftEdge), scheme.size(MainTopEdge), scheme.size(Logo), scheme.size(MainRightEdge),
            scheme.size(MainBottomEdge), scheme.size(Group1Rest), scheme.size(UserButtonRest)};
}

MainScreenLayout LayoutMainScreen(QSize client, const MainScreenPictures &p)
{
    MainScreenLayout l;
    l.panel = QRect(p.leftEdge.width(), p.topEdge.height(),
                    client.width() - p.leftEdge.width() - p.rightEdge.width(),
                    client.height() - p.topEdge.height() - p.bottomEdge.height());
    const int pw = l.panel.width();
    const int ph = l.panel.height();

    l.logo = QRect((pw - p.logo.width()) / 2 + 1, ph - p.logo.height(), p.logo.width(), p.logo.height());

    const int w16 = p.groupButton.width();
    const int h16 = p.groupButton.height();
    int free = pw - 2 * w16;
    // A panel 600 wide with buttons of 150 gives free 300 and gap 50: the buttons start at 125 and
    // 325, and 125 stays free on the right.
    int gap = (free / 3) / 2;
    const int torTop = (ph - h16) / 2;
    l.tor1 = QRect((free - gap) / 2, torTop, w16, h16);
    l.tor2 = QRect(l.tor1.left() + w16 + gap, torTop, w16, h16);

    const int w0 = p.smallButton.width();
    const int h0 = p.smallButton.height();
    l.benutzer = QRect((pw - w0) / 2, torTop / 2 - h0, w0, h0);
    // Halfway between the lower side of the large buttons and the logo.
    const int exitTop = (l.logo.top() - (torTop + h16 + h0)) / 2 + torTop + h16;
    l.exit = QRect(l.benutzer.left(), exitTop, w0, h0);

    free = pw - 4 * w0;
    gap = (free / 3) / 2;
    // One and a half button heights down, which leaves half a height free below `benutzer`.
    const int rowTop = (3 * h0) / 2 + l.benutzer.top();
    int left = (free - 3 * gap) / 2;
    for (QRect *r : {&l.einstellungen, &l.einzelstatistik, &l.gesamtstatistik, &l.hilfe}) {
        *r = QRect(left, rowTop, w0, h0);
        left += w0 + gap;
    }
    return l;
}

QList<FramePiece> mainFramePieces(QSize client, const BitmapList &scheme)
{
    return tiledFramePieces(client, scheme,
                            {MainTopEdge, MainBottomEdge, MainLeftEdge, MainRightEdge, MainTopLeft, MainTopRight,
                             MainBottomLeft, MainBottomRight});
}
