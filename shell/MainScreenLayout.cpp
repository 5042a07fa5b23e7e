/*
 * Computes where the main screen's controls and frame pictures go, from the client size and the
 * picture sizes alone; nothing is painted here. LayoutMainScreen takes the four edges off the
 * client area to get the panel, then places logo and buttons in panel coordinates. mainFramePieces
 * works in client coordinates instead and returns the frame as a list to be painted in order.
 */
#include "shell/MainScreenLayout.h"

#include "data/BitmapList.h"

MainScreenPictures MainScreenPictures::from(const BitmapList &scheme)
{
    // Positional initialisation: the items must stay in the order of the struct's fields.
    return {scheme.size(6), scheme.size(8), scheme.size(11), scheme.size(12),
            scheme.size(13), scheme.size(16), scheme.size(0)};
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
    // The gap is a sixth of the free width and the rest is split between the two sides: panel 1000
    // and buttons 300 give free 400, gap 66, lefts 167 and 533.
    int gap = (free / 3) / 2;
    const int torTop = (ph - h16) / 2;
    l.tor1 = QRect((free - gap) / 2, torTop, w16, h16);
    l.tor2 = QRect(l.tor1.left() + w16 + gap, torTop, w16, h16);

    const int w0 = p.smallButton.width();
    const int h0 = p.smallButton.height();
    l.benutzer = QRect((pw - w0) / 2, torTop / 2 - h0, w0, h0);
    // Centres the button between the group buttons' lower edge and the logo: 400 and 500 with
    // height 40 give 430.
    const int exitTop = (l.logo.top() - (torTop + h16 + h0)) / 2 + torTop + h16;
    l.exit = QRect(l.benutzer.left(), exitTop, w0, h0);

    free = pw - 4 * w0;
    gap = (free / 3) / 2;
    const int rowTop = (3 * h0) / 2 + l.benutzer.top();
    // Panel 1000 and buttons 160 give free 360, gap 60 and lefts 90, 310, 530, 750.
    int left = (free - 3 * gap) / 2;
    for (QRect *r : {&l.einstellungen, &l.einzelstatistik, &l.gesamtstatistik, &l.hilfe}) {
        *r = QRect(left, rowTop, w0, h0);
        left += w0 + gap;
    }
    return l;
}

namespace {

void tile(QList<FramePiece> &out, int item, QSize piece, QPoint start, bool horizontal, int length)
{
    const int step = horizontal ? piece.width() : piece.height();
    // With a step of zero the loop below would never end.
    if (step <= 0 || piece.isEmpty())
        return;
    for (int pos = 0; pos < length; pos += step) {
        // A length of 250 with step 100 gives parts of 100, 100 and 50.
        const int part = std::min(step, length - pos);
        if (horizontal)
            out.append({item, QRect(start.x() + pos, start.y(), part, piece.height())});
        else
            out.append({item, QRect(start.x(), start.y() + pos, piece.width(), part)});
    }
}

} // namespace

QList<FramePiece> mainFramePieces(QSize client, const BitmapList &s)
{
    const int cw = client.width();
    const int ch = client.height();
    QList<FramePiece> pieces;
    tile(pieces, 8, s.size(8), {0, 0}, true, cw);
    tile(pieces, 13, s.size(13), {0, ch - s.height(13)}, true, cw);
    tile(pieces, 6, s.size(6), {0, 0}, false, ch);
    tile(pieces, 12, s.size(12), {cw - s.width(12), 0}, false, ch);
    // The corners follow the edges so that painting in list order leaves them on top.
    pieces.append({9, QRect(QPoint(0, 0), s.size(9))});
    pieces.append({10, QRect(QPoint(cw - s.width(10), 0), s.size(10))});
    pieces.append({14, QRect(QPoint(0, ch - s.height(14)), s.size(14))});
    pieces.append({7, QRect(QPoint(cw - s.width(7), ch - s.height(7)), s.size(7))});
    return pieces;
}
