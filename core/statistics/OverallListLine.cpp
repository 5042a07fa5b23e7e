/*
 * Takes apart the ';'-separated lines of a list and derives a label from a file name.
 * runNumberOfLine screens out placeholder lines itself, whereas printTableFields cuts them like
 * the others.
 */
#include "core/statistics/OverallListLine.h"

bool isPlaceholderLine(const QString &line)
{
    return line.startsWith(u'-');
}

int runNumberOfLine(const QString &line)
{
    const qsizetype separator = line.indexOf(u';');
    if (separator < 0 || isPlaceholderLine(line))
        return 0;
    bool ok = false;
    const int number = QStringView(line).first(separator).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

std::array<QString, 8> printTableFields(const QString &line)
{
    std::array<QString, 8> fields;
    const qsizetype first = line.indexOf(u';');
    if (first < 0) {
        fields[7] = line;
        return fields;
    }
    QStringView rest = QStringView(line).sliced(first + 1);
    // Fields fill from the front: "12;a;b" gives "a" and "b" in the first two and leaves the other
    // six empty.
    for (int i = 0; i < 7; ++i) {
        const qsizetype cut = rest.indexOf(u';');
        if (cut < 0) {
            fields[i] = rest.toString();
            return fields;
        }
        fields[i] = rest.first(cut).toString();
        rest = rest.sliced(cut + 1);
    }
    // Reached only after seven cuts, so further ';' stay inside this field.
    fields[7] = rest.toString();
    return fields;
}

QString userNameLabel(const QString &userFileName)
{
    if (userFileName == u"$$TEMP$$.DAT")
        return {};
    // The first match ends the label: "Abc.DAT.dat" gives "Abc".
    const qsizetype at = userFileName.indexOf(QStringLiteral(".dat"), 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : userFileName.first(at);
}
