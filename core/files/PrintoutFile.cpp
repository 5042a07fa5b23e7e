/*
 * Stores a printout as a new PDF file named after a base name and the minute, without replacing an
 * entry that is already there. savePrintout() asks printoutFileName() for one candidate after
 * another until a file can be created or an error other than a taken name ends the search.
 */
#include "core/files/PrintoutFile.h"

#include <QRegularExpression>

namespace {

// Far more printouts of one user in one minute than anyone makes.
constexpr int MostChoices = 1000;

} // namespace

QString printoutFileName(const QString &baseName, const QDateTime &at, int n)
{
    QString base = baseName.trimmed();
    if (base.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        base.chop(4);
    static const QRegularExpression unsafe(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    base.replace(unsafe, QStringLiteral("_"));
    // A leading dot would hide the file on Unix, so ".x" becomes "Tavok.x".
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base.prepend(QStringLiteral("Tavok"));
    const QString stem = base + QLatin1Char('_') + at.toString(QStringLiteral("yyyy-MM-dd_HH-mm"));
    // The first choice has no number, the second ends in " (2).pdf". arg() works on the ending
    // alone, so a "%1" in the base name stays untouched.
    return n <= 1 ? stem + QStringLiteral(".pdf") : stem + QStringLiteral(" (%1).pdf").arg(n);
}

SavedPrintout savePrintout(const QString &folder, const QString &baseName, const QDateTime &at, QByteArrayView bytes)
{
    SavedPrintout saved;
    for (int n = 1; n <= MostChoices; ++n) {
        // The folder is joined without a separator and must end in "/".
        const QString path = folder + printoutFileName(baseName, at, n);
        SafeFile file = SafeFile::createNew(path);
        if (!file.isOpen()) {
            switch (file.error().kind) {
            case FileError::Exists:
            case FileError::Link:
            case FileError::Folder:
            case FileError::NotAFile:
                saved.error = file.error();
                continue; // taken: the next name
            default:
                saved.error = file.error();
                return saved;
            }
        }
        if (!file.write(bytes) || !file.sync()) {
            saved.error = file.error();
            // The identity is taken while the file is still open, then used to remove the
            // incomplete file.
            const FileIdentity made = file.identity();
            file.close();
            removeFile(path, made);
            return saved;
        }
        saved.path = path;
        saved.error = {};
        return saved;
    }
    // Reached when all 1000 names are taken; error then describes the last one.
    return saved;
}
