#pragma once

#include <QSize>
#include <QString>

// Everything that differs between the three screen-size classes: picture sizes,
// frame thicknesses, button sizes and the scale of type and ornaments.
struct PictureClass {
    int id;                // 640, 800 or 1024: the folder name
    double scale;          // against class 1024, for type sizes and ornaments
    QSize screen;          // the standard screen of the class
    QSize stimulus;        // every answer and stimulus picture, items 0..87
    QSize answerArea;      // item 88

    int mainFrame;         // thickness of the main window's frame pieces
    QSize smallButton;     // scheme items 0..5
    int torSide;           // scheme items 16, 17, 22, 23 (square)
    QSize logo;            // scheme item 11

    int runTop, runSide, runBottom; // run-screen frame pieces 24..31
    QSize labelBox;        // scheme item 32, behind the time and count labels
    int runLabelOffset;    // the box stands this far below the top of the bottom bar
    int edgeTile;          // length of one tile of an edge piece

    // Panel of the main screen at the class's standard screen: scheme item 15.
    QSize mainBackground() const
    {
        return screen - QSize(2 * mainFrame, 2 * mainFrame);
    }
    int px(double atClass1024) const { return int(atClass1024 * scale + 0.5); }
    QString folder() const { return QString::number(id); }
};

inline const PictureClass PictureClasses[] = {
    {640, 0.625, {640, 480}, {162, 121}, {502, 378}, 16, {112, 28}, 188, {170, 50}, 16, 10, 28, {76, 19}, 6, 64},
    {800, 0.78125, {800, 600}, {200, 148}, {616, 461}, 20, {140, 34}, 234, {212, 62}, 20, 12, 34, {96, 24}, 7, 64},
    {1024, 1.0, {1024, 768}, {254, 187}, {778, 575}, 24, {176, 44}, 300, {270, 80}, 24, 16, 42, {120, 30}, 10, 64},
};

enum class PictureLanguage { German, English };

// The class of a picture folder (640, 800 or 1024); null for any other number.
inline const PictureClass *pictureClassFor(int id)
{
    for (const PictureClass &pc : PictureClasses)
        if (pc.id == id)
            return &pc;
    return nullptr;
}
