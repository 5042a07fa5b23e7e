#pragma once

#include "core/exercise/RunSettings.h"
#include "gui/common/TOwnFenster.h"

#include <QList>

class NumberEdit;
class PictureButton;
class QLabel;
class QPushButton;
class QRadioButton;
class SpinButton;

// The settings dialog before each run: version, answer positions, feedback, time limit and
// number of trials. One instance lives as long as the program and keeps the last choice for
// both groups. Start ends with 1 once the count is a multiple of 4, Cancel and Escape with 2;
// every closing corrects an empty edit and the limits.
class TParameterDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TParameterDialog(QWidget *parent = nullptr);

    // The settings chosen for a run of `group`, read from the controls.
    RunSettings chosenSettings(int group) const;

    // Start (okbutton, HBut1 and Enter).
    void Start();

    void done(int result) override;

    QWidget *ppp = nullptr;
    QLabel *NL1 = nullptr;
    QLabel *NL2 = nullptr;
    QLabel *NL3 = nullptr;
    QLabel *NL4 = nullptr;
    QLabel *NL5 = nullptr;
    QLabel *msLabel = nullptr;
    QRadioButton *VersionRadio1 = nullptr;
    QRadioButton *VersionRadio2 = nullptr;
    QRadioButton *VersionRadio3 = nullptr;
    QRadioButton *VersionRadio4 = nullptr;
    QRadioButton *PosRadio1 = nullptr;
    QRadioButton *PosRadio2 = nullptr;
    QRadioButton *AntRadio1 = nullptr;
    QRadioButton *AntRadio2 = nullptr;
    NumberEdit *ZeitSpin = nullptr;
    SpinButton *ZeitSpinbutton = nullptr;
    NumberEdit *Durchspin = nullptr;
    SpinButton *DurchSpinButton = nullptr;
    PictureButton *okbutton = nullptr;
    PictureButton *cancelbutton = nullptr;
    QPushButton *HBut1 = nullptr;

protected:
    void FormShow() override;
};

// The one settings dialog, created at start-up (as a window of `parent`) and kept to the end.
TParameterDialog &parameterDialog(QWidget *parent = nullptr);
