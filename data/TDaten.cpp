/*
 * Prepares the program's pictures and error sound and hands them out through one shared object.
 * The constructor makes what needs no file, while LoadGraphics reads the two lists that depend on
 * screen width and language. Both results stay in local variables until they are checked, so the
 * members change together.
 */
#include "data/TDaten.h"

#include "data/BmlFile.h"
#include "data/ButtonFaces.h"
#include "data/ErrorSound.h"
#include "data/SoundPlayer.h"
#include "shell/ProgramState.h"
#include "shell/ScreenClass.h"

#include <QCoreApplication>

namespace {

constexpr int WaveHeaderSize = 44;

} // namespace

TDaten::TDaten()
{
    ButtonList.setImages(ButtonFaces::draw());
    WaveFalsch = riffWave(ErrorSound::samples(), ErrorSound::SampleRate, ErrorSound::Channels,
                          ErrorSound::BitsPerSample);
    // Opened now, so that a wrong answer's sound starts without waiting for the device.
    SoundPlayer::instance().open();
}

bool TDaten::LoadGraphics()
{
    const ProgramState &state = programState();
    const QString folder = state.env.ProgramFolder + QStringLiteral("DATA/")
        + QString::number(screenClass(state.env.ScreenWidth)) + QLatin1Char('/');
    // English lists differ only in the file name, such as ehaupt.bml beside haupt.bml in the same
    // folder.
    const QString prefix = state.english() ? QStringLiteral("e") : QString();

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
    // play() takes bare PCM samples, so the WAVE header in front of them is skipped.
    SoundPlayer::instance().play(WaveFalsch.mid(WaveHeaderSize));
}

TDaten &daten()
{
    // Built on the first call, which therefore also draws the buttons; later calls return the same
    // object.
    static TDaten instance;
    return instance;
}
