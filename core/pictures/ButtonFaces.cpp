/*
 * Paints button faces as opaque images from fixed colours, without loading anything. draw goes
 * through three groups of size and colour set, each in the order rest, over, pressed; for each
 * face the colours are looked up first and then painted as gradient, border and inner line.
 * Callers find a face by its place in the list, so the order of the loops is part of the contract.
 */
#include "core/pictures/ButtonFaces.h"

#include <QLinearGradient>
#include <QPainter>

namespace ButtonFaces {

namespace {

enum class State { Rest, Over, Pressed };

struct Palette {
    QColor top, bottom, border, highlight;
};

// Ordinary buttons: calm blue-grey. Action buttons: teal, so that "new folder",
// "new user" and "show" stand apart from OK and Cancel.
Palette palette(bool action, State state)
{
    // Each state returns inside this block, so ordinary buttons never reach the teal colours
    // below.
    if (!action) {
        switch (state) {
        case State::Rest: return {QColor(0x44, 0x55, 0x6c), QColor(0x33, 0x41, 0x54), QColor(0x60, 0x74, 0x8f), QColor(0x5a, 0x6d, 0x87)};
        case State::Over: return {QColor(0x56, 0x6b, 0x88), QColor(0x41, 0x53, 0x6b), QColor(0x9f, 0xb6, 0xd6), QColor(0x74, 0x8a, 0xa8)};
        case State::Pressed: return {QColor(0x26, 0x31, 0x3f), QColor(0x33, 0x41, 0x54), QColor(0x9f, 0xb6, 0xd6), QColor(0x1d, 0x26, 0x31)};
        }
    }
    switch (state) {
    case State::Rest: return {QColor(0x2f, 0x72, 0x6c), QColor(0x22, 0x57, 0x53), QColor(0x4c, 0xa0, 0x97), QColor(0x45, 0x8c, 0x85)};
    case State::Over: return {QColor(0x3a, 0x8c, 0x84), QColor(0x2a, 0x6b, 0x65), QColor(0x8e, 0xe0, 0xd5), QColor(0x5a, 0xa8, 0xa0)};
    case State::Pressed: return {QColor(0x1a, 0x46, 0x42), QColor(0x22, 0x57, 0x53), QColor(0x8e, 0xe0, 0xd5), QColor(0x14, 0x36, 0x33)};
    }
    return {};
}

QImage face(int width, int height, bool action, State state)
{
    const Palette p = palette(action, state);
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, p.top);
    fill.setColorAt(1, p.bottom);
    // Covers every pixel, which is needed because a new QImage starts with undefined contents.
    painter.fillRect(image.rect(), fill);
    // Outer line, then a one-pixel light (or, pressed, dark) line just inside the top.
    painter.setPen(p.border);
    // A one-pixel outline extends one pixel beyond the given width and height: for a 76 x 25 face,
    // 75 x 24 puts the far lines on column 75 and row 24, the last ones.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setPen(p.highlight);
    painter.drawLine(1, 1, width - 2, 1);
    // A second dark row deepens the inner shadow of a pressed face.
    if (state == State::Pressed)
        painter.drawLine(1, 2, width - 2, 2);
    return image;
}

} // namespace

QList<QImage> draw()
{
    QList<QImage> faces;
    for (State state : {State::Rest, State::Over, State::Pressed})
        faces.append(face(SmallWidth, SmallHeight, false, state));
    for (State state : {State::Rest, State::Over, State::Pressed})
        faces.append(face(Width, Height, false, state));
    for (State state : {State::Rest, State::Over, State::Pressed})
        faces.append(face(Width, Height, true, state));
    return faces;
}

} // namespace ButtonFaces
