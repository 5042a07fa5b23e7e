// Draws Tavok's picture lists into the DATA folder:
//   picture-generator DATA-FOLDER
// writes 640/, 800/ and 1024/, each with haupt.bml, scheme.bml (German) and
// ehaupt.bml, escheme.bml (English), the language file sprache.dat and the start-up
// picture splash.bmp.
//   picture-generator --sheet LIST.bml OUT.png
// draws every picture of one list side by side with its number, for checking.
//   picture-generator --draw CLASS de|en haupt|scheme ITEM SCALE OUT.png
// draws one picture of a list for SCALE device pixels per pixel, as Tavok does on a dense
// screen (at scale 1 the picture of the list file).

#include "ContactSheet.h"
#include "SplashPicture.h"

#include "core/pictures/BmlFile.h"
#include "core/pictures/PictureClass.h"
#include "core/pictures/SchemePictures.h"
#include "core/pictures/StimulusPictures.h"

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

int drawOne(const QStringList &args)
{
    const PictureClass *pc = pictureClassFor(args.at(2).toInt());
    const PictureLanguage language = args.at(3) == QLatin1String("en") ? PictureLanguage::English : PictureLanguage::German;
    const bool haupt = args.at(4) == QLatin1String("haupt");
    bool itemOk = false, scaleOk = false;
    const int item = args.at(5).toInt(&itemOk);
    const double scale = args.at(6).toDouble(&scaleOk);
    if (!pc || !itemOk || !scaleOk || scale <= 0 || (!haupt && args.at(4) != QLatin1String("scheme"))) {
        QTextStream(stderr) << "picture-generator --draw: bad arguments\n";
        return 2;
    }
    const QImage image = haupt ? StimulusPictures::drawItem(*pc, language, item, scale)
                               : SchemePictures::drawItem(*pc, language, item, scale);
    if (image.isNull() || !image.save(args.at(7))) {
        QTextStream(stderr) << args.at(7) << ": cannot be written\n";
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
    if (args.size() == 8 && args.at(1) == QLatin1String("--draw"))
        return drawOne(args);
    QTextStream(stderr) << "usage: picture-generator DATA-FOLDER\n"
                           "       picture-generator --sheet LIST.bml OUT.png\n"
                           "       picture-generator --draw CLASS de|en haupt|scheme ITEM SCALE OUT.png\n";
    return 2;
}
