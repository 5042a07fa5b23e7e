#include "gui/common/DesignFaces.h"

#include <QFont>
#include <QFontInfo>

namespace DesignFaces {

const std::vector<std::pair<QString, QStringList>> &substitutes()
{
    // Liberation Sans has Arial's advance widths glyph for glyph (Arimo is the same face under
    // another name); Tahoma and MS Sans Serif are near Arial's widths. DejaVu Sans, the system's
    // choice for the last two, is wider: "15.12.2026" at 11 pixels takes 63 pixels in it, 55 in
    // Liberation Sans.
    static const QStringList arialWidths = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    static const std::vector<std::pair<QString, QStringList>> table = {
        {QStringLiteral("Arial"), arialWidths},
        {QStringLiteral("Tahoma"), arialWidths},
        {QStringLiteral("MS Sans Serif"), arialWidths},
    };
    return table;
}

void install()
{
    for (const auto &[designName, faces] : substitutes()) {
        QFont::removeSubstitutions(designName);
        QFont::insertSubstitutions(designName, faces);
    }
}

QString drawnIn()
{
    QStringList pairs;
    for (const auto &entry : substitutes())
        pairs << entry.first + u'=' + QFontInfo(QFont(entry.first)).family();
    return pairs.join(QStringLiteral(", "));
}

} // namespace DesignFaces
