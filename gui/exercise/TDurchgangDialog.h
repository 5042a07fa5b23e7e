#pragma once

#include "core/exercise/InputStampClock.h"
#include "gui/exercise/KeyPressStamps.h"
#include "core/exercise/PhaseTimer.h"
#include "core/exercise/RunClock.h"
#include "core/exercise/RunController.h"
#include "core/exercise/RunView.h"

#include <QDialog>
#include <QRegion>
#include <array>

class QLabel;
class BitmapList;

// The full-screen run screen: shows what the run controller says and forwards the keys to
// it. Hidden by the window system (minimised) the run goes on; only closing stops it. Ends
// with 1 when a run was produced (it is then controller().result()) and 2 when the run was
// dropped.
class TDurchgangDialog : public QDialog, private RunView {
    Q_OBJECT
public:
    // words name the run's pictures in its log and its result.
    TDurchgangDialog(const RunSettings &settings, const WordTables &words, QWidget *parent);
    ~TDurchgangDialog() override;

    // The attended attribute of the type, set by the caller before the screen is shown.
    void setTypeLabel(const QString &text);

    // Input from the joystick routing: a direction (37 left, 38 up, 39 right, 40 down) with
    // the monotonic time of the stick's move, and the stick back in the centre.
    void directionInput(int keyCode, std::optional<qint64> atNs = std::nullopt);
    void releaseInput();

    RunController &controller() { return m_controller; }

    QWidget *backpanel = nullptr;
    QLabel *Oben = nullptr;
    QLabel *Links = nullptr;
    QLabel *Rechts = nullptr;
    QLabel *Unten = nullptr;
    QLabel *Mitte = nullptr;
    QLabel *XOben = nullptr;
    QLabel *XLinks = nullptr;
    QLabel *XRechts = nullptr;
    QLabel *XUnten = nullptr;
    QLabel *oklabel1 = nullptr;
    QLabel *OKLabel2 = nullptr;
    QLabel *OKlabel3 = nullptr;
    QLabel *oklabel4 = nullptr;
    QLabel *SpielartLabel = nullptr;
    QLabel *Zeitlabel = nullptr;
    QLabel *Countlabel = nullptr;
    PhaseTimer *DerTimer = nullptr;

signals:
    // After the middle picture has been painted and handed to the display.
    void stimulusOnScreen(int picture);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void reject() override;

private:
    void FormShow();
    // Paints the screen and starts the run once it is on the screen (see showEvent).
    void startWhenShown(int framesSeen, int tries);
    void DerTimerTimer();

    // RunView
    void showAnswers(const AnswerArrangement &arranged) override;
    void hideAnswers() override;
    void showStimulus(int picture) override;
    void hideMiddle() override;
    void hideStimulus() override;
    void showDisplaced(int position, int picture) override;
    void setTimeText(const QString &text) override;
    void setCountText(const QString &text) override;
    void setBarsVisible(bool visible) override;
    void playErrorSound() override;
    void startPhaseTimer(int ms) override;
    void stopPhaseTimer() override;
    void showEscapeMessage(const QString &text, const QString &caption) override;
    void closeScreen(int result) override;

    std::array<QLabel *, 4> answerImages() const { return {Oben, Links, Rechts, Unten}; }
    std::array<QLabel *, 4> displacedImages() const { return {XOben, XLinks, XRechts, XUnten}; }
    std::array<QLabel *, 4> bars() const { return {oklabel1, OKLabel2, OKlabel3, oklabel4}; }

    const BitmapList &m_haupt;
    ElapsedTimerClock m_clock;
    // The controller's clock: m_clock, read at a key's own stamp while the key is handled.
    InputStampClock m_runClock{m_clock};
    KeyPressStamps m_keyStamps{m_clock};
    RunController m_controller;
    QWidget *m_area = nullptr; // the working area inside the window
    bool m_started = false;
    QRegion m_changedWithStimulus; // in backpanel's coordinates
};
