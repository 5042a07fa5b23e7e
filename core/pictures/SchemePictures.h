#pragma once

#include "core/pictures/PictureClass.h"
#include "core/pictures/PictureItems.h"

#include <QImage>
#include <QList>

// The scheme list: the main screen's button faces, logo and background, the
// faces of the two exercise-group buttons, and the frame pieces of the main
// window and of the full-screen exercise screens.
// Item numbers as in core/pictures/PictureItems.h.
namespace SchemePictures {

using namespace SchemeItems;

// The whole list as the picture list files hold it.
QList<QImage> draw(const PictureClass &pc, PictureLanguage language);
// One picture drawn for `scale` device pixels per logical pixel (its device pixel ratio);
// at scale 1 exactly the list's picture. A null image for an item the list does not hold.
QImage drawItem(const PictureClass &pc, PictureLanguage language, int item, qreal scale);

} // namespace SchemePictures
