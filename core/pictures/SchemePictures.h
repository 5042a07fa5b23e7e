#pragma once

#include "PictureClass.h"

#include "core/pictures/PictureItems.h"

#include <QImage>
#include <QList>

// The scheme list: the main screen's button faces, logo and background, the
// faces of the two exercise-group buttons, and the frame pieces of the main
// window and of the full-screen exercise screens.
// Item numbers as in data/PictureItems.h.
namespace SchemePictures {

using namespace SchemeItems;

QList<QImage> draw(const PictureClass &pc, PictureLanguage language);

} // namespace SchemePictures
