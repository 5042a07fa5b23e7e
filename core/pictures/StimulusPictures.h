#pragma once

#include "core/pictures/PictureClass.h"
#include "core/pictures/PictureItems.h"

#include <QImage>
#include <QList>

// The main picture list: answer and stimulus pictures 0..87 and the
// background of the answer area, 88.
// Picture numbers as in core/pictures/PictureItems.h.
namespace StimulusPictures {

using namespace StimulusItems;

// The whole list as the picture list files hold it.
QList<QImage> draw(const PictureClass &pc, PictureLanguage language);
// One picture drawn for `scale` device pixels per logical pixel (its device pixel ratio);
// at scale 1 exactly the list's picture. A null image for an item the list does not hold.
QImage drawItem(const PictureClass &pc, PictureLanguage language, int item, qreal scale);

} // namespace StimulusPictures
