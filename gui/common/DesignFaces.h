#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The design names its faces as the system it was drawn on knew them: "Arial", "Tahoma" and
// "MS Sans Serif". None of them is installed here, and the system's own choice for a missing
// name may be a wider face (DejaVu Sans for Tahoma and MS Sans Serif), in which the texts no
// longer fit the boxes measured for them: a date in the overall list loses its last digit.
// Each name therefore stands for installed faces of the same widths, first the one found.
namespace DesignFaces {

// Each design name with the faces that stand for it, in the order they are tried.
const std::vector<std::pair<QString, QStringList>> &substitutes();

// Makes every QFont asking for a design name use its substitute. Called once at start-up,
// before the first window is made (and by the tests that measure texts).
void install();

// "Arial=Liberation Sans, ...": each design name with the face it is drawn in now, for the
// start-up log.
QString drawnIn();

} // namespace DesignFaces
