#include "data/TDaten.h"

#include "data/BmlFile.h"
#include "data/ButtonFaces.h"
#include "data/ErrorSound.h"
#include "data/SoundPlayer.h"

#include <QCoreApplication>

namespace {

constexpr int WaveHeaderSize = 44;

} // namespace

TDaten::TDaten()
{
    ButtonList.setImages(ButtonFaces::draw());
    WaveFalsch = riffWave(ErrorSound::samples(), ErrorSound::SampleRate, ErrorSound::Channels,
                          ErrorSound::BitsPerSample);
}

bool TDaten::LoadGraphics(const QString &programFolder, int screenClass, bool english)
{
    const QString folder = programFolder + QStringLiteral("DATA/") + QString::number(screenClass) + QLatin1Char('/');
    const QString prefix = english ? QStringLiteral("e") : QString();

    BmlFile::ReadResult haupt = BmlFile::readFile(folder + prefix + QStringLiteral("haupt.bml"));
    BmlFile::ReadResult scheme;
    if (haupt.ok())
        scheme = BmlFile::readFile(folder + prefix + QStringLiteral("scheme.bml"));

    // A list with fewer items than the screens address counts as a broken file.
    if (!haupt.ok() || !scheme.ok() || haupt.images.size() < HauptItemCount
        || scheme.images.size() < SchemeItemCount) {
        HauptBMListe.setImages({});
        SchemeBMPliste.setImages({});
        return false;
    }
    HauptBMListe.setImages(std::move(haupt.images));
    SchemeBMPliste.setImages(std::move(scheme.images));
    return true;
}

QString TDaten::loadFailureText()
{
    return QCoreApplication::translate("TDaten", "Fehler beim Einlesen der Grafiken bzw. Sounds.");
}

void TDaten::playWaveFalsch()
{
    SoundPlayer::instance().play(WaveFalsch.mid(WaveHeaderSize));
}

TDaten &daten()
{
    static TDaten instance;
    return instance;
}
