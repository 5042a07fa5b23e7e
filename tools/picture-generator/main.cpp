// Draws Tavok's picture lists into the DATA folder:
//   picture-generator DATA-FOLDER
// writes 640/, 800/ and 1024/, each with haupt.bml, scheme.bml (German) and
// ehaupt.bml, escheme.bml (English), the language file sprache.dat and the start-up
// picture splash.bmp.
//   picture-generator --sheet LIST.bml OUT.png
// draws every picture of one list side by side with its number, for checking.

#include "ContactSheet.h"
#include "PictureClass.h"
#include "SchemePictures.h"
#include "SplashPicture.h"
#include "StimulusPictures.h"

#include "core/pictures/BmlFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool writeList(const QString &path, const QList<QImage> &images)
{
    const BmlFile::Error error = BmlFile::writeFile(path, images);
    if (error != BmlFile::Error::None) {
        QTextStream(stderr) << path << ": " << BmlFile::errorText(error) << '\n';
        return false;
    }
    return true;
}

bool writeLanguageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("deutsch\r\n") != 9) {
        QTextStream(stderr) << path << ": cannot be written\n";
        return false;
    }
    return true;
}

int generate(const QString &dataFolder)
{
    QDir data(dataFolder);
    bool ok = true;
    for (const PictureClass &pc : PictureClasses) {
        if (!data.mkpath(pc.folder())) {
            QTextStream(stderr) << data.filePath(pc.folder()) << ": cannot be created\n";
            return 1;
        }
        const QString folder = data.filePath(pc.folder()) + QLatin1Char('/');
        for (PictureLanguage language : {PictureLanguage::German, PictureLanguage::English}) {
            const QString prefix = language == PictureLanguage::English ? QStringLiteral("e") : QString();
            ok = writeList(folder + prefix + QStringLiteral("haupt.bml"), StimulusPictures::draw(pc, language)) && ok;
            ok = writeList(folder + prefix + QStringLiteral("scheme.bml"), SchemePictures::draw(pc, language)) && ok;
        }
    }
    ok = writeLanguageFile(data.filePath(QStringLiteral("sprache.dat"))) && ok;
    const QString splash = data.filePath(QStringLiteral("splash.bmp"));
    if (!SplashPicture::draw().save(splash, "BMP")) {
        QTextStream(stderr) << splash << ": cannot be written\n";
        ok = false;
    }
    return ok ? 0 : 1;
}

int sheet(const QString &listPath, const QString &outPath)
{
    const BmlFile::ReadResult list = BmlFile::readFile(listPath);
    if (!list.ok()) {
        QTextStream(stderr) << listPath << ": " << BmlFile::errorText(list.error) << '\n';
        return 1;
    }
    if (!contactSheet(list.images).save(outPath)) {
        QTextStream(stderr) << outPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures only: no display is needed, but type needs the font database.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2)
        return generate(args.at(1));
    if (args.size() == 4 && args.at(1) == QLatin1String("--sheet"))
        return sheet(args.at(2), args.at(3));
    QTextStream(stderr) << "usage: picture-generator DATA-FOLDER\n"
                           "       picture-generator --sheet LIST.bml OUT.png\n";
    return 2;
}
