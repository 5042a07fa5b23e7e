#include "core/pictures/TDaten.h"

#include "core/pictures/BmlFile.h"
#include "core/pictures/ButtonFaces.h"
#include "core/pictures/PictureClass.h"
#include "core/pictures/SchemePictures.h"
#include "core/pictures/StimulusPictures.h"
#include "core/devices/ErrorSound.h"
#include "core/devices/SoundPlayer.h"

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

bool TDaten::LoadGraphics(const QString &programFolder, int screenClass, bool english, qreal deviceScale)
{
    const QString folder = programFolder + QStringLiteral("DATA/") + QString::number(screenClass) + QLatin1Char('/');
    const QString prefix = english ? QStringLiteral("e") : QString();
    m_restWaits = false;

    // Checked whole, decoded later: the main screen decodes the few pictures it shows,
    // a worker the rest, well before a run screen needs them.
    BmlFile::Index haupt = BmlFile::indexFile(folder + prefix + QStringLiteral("haupt.bml"));
    BmlFile::Index scheme;
    if (haupt.ok())
        scheme = BmlFile::indexFile(folder + prefix + QStringLiteral("scheme.bml"));

    // A list with fewer items than the screens address counts as a broken file.
    if (!haupt.ok() || !scheme.ok() || haupt.items.size() < StimulusItemCount
        || scheme.items.size() < SchemeItemCount) {
        HauptBMListe.setImages({});
        SchemeBMPliste.setImages({});
        return false;
    }
    const PictureClass *pc = pictureClassFor(screenClass);
    if (deviceScale > SharpDrawingScale && pc) {
        const PictureClass drawClass = *pc;
        const PictureLanguage language = english ? PictureLanguage::English : PictureLanguage::German;
        HauptBMListe.setDrawn(std::move(haupt), [drawClass, language, deviceScale](int item) {
            return StimulusPictures::drawItem(drawClass, language, item, deviceScale);
        });
        SchemeBMPliste.setDrawn(std::move(scheme), [drawClass, language, deviceScale](int item) {
            return SchemePictures::drawItem(drawClass, language, item, deviceScale);
        });
        // Drawing for many device pixels takes a while: the main screen's pictures are drawn
        // at once on a worker, while the windows are made, so that it can show without waiting.
        // The rest (run screens come much later) waits until the main screen is shown, so that
        // it takes neither processor nor fresh memory from it.
        using namespace SchemeItems;
        SchemeBMPliste.decodeInBackground({MainBackground, Group1Rest, Group2Rest, Logo, SmallButtonRest,
                                           UserButtonRest, MainTopEdge, MainBottomEdge, MainLeftEdge, MainRightEdge,
                                           MainTopLeft, MainTopRight, MainBottomLeft, MainBottomRight},
                                          false);
        m_restWaits = true;
        return true;
    }
    HauptBMListe.setEncoded(std::move(haupt));
    SchemeBMPliste.setEncoded(std::move(scheme));
    HauptBMListe.decodeInBackground();
    return true;
}

void TDaten::decodeRestInBackground()
{
    if (!m_restWaits)
        return;
    m_restWaits = false;
    SchemeBMPliste.decodeInBackground();
    HauptBMListe.decodeInBackground();
}

QString TDaten::loadFailureText()
{
    return QCoreApplication::translate("TDaten", "Fehler beim Einlesen der Grafiken bzw. Sounds.");
}

void TDaten::playErrorSound()
{
    SoundPlayer::instance().play(WaveFalsch.mid(WaveHeaderSize));
}

TDaten &daten()
{
    static TDaten instance;
    return instance;
}
