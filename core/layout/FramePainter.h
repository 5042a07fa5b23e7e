#pragma once

class BitmapList;
class QPainter;

// Paints the frame of the two full-screen exercise screens from the pieces 24..32 of
// the scheme list: edges tiled from the top-left and cut at the far end, corners over
// the edges, and with withBox the box behind the run screen's time and count labels.
// Pieces are copied one to one, never stretched. screenWidth chooses the box offset.
void paintFrame(QPainter &painter, const BitmapList &scheme, int width, int height, bool withBox, int screenWidth);
