#pragma once

#include "PictureClass.h"

#include "core/pictures/PictureItems.h"

#include <QImage>
#include <QList>

// The main picture list: answer and stimulus pictures 0..87 and the
// background of the answer area, 88.
// Picture numbers as in data/PictureItems.h.
namespace StimulusPictures {

using namespace HauptItems;

QList<QImage> draw(const PictureClass &pc, PictureLanguage language);

} // namespace StimulusPictures
