#pragma once

#include "gui/common/TOwnFenster.h"

class PictureButton;
class QCheckBox;
class QLabel;

// The options dialog: whether answers may come from the joystick.
// Its two buttons carry each other's names: `cancelbutton` ("OK") confirms with 1,
// `okbutton` ("Abbrechen") cancels with 2.
class TOptionenDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TOptionenDialog(QWidget *parent = nullptr);

    QWidget *ppp = nullptr;
    QLabel *Label1 = nullptr;
    QCheckBox *Joycheck = nullptr;
    PictureButton *cancelbutton = nullptr;
    PictureButton *okbutton = nullptr;

protected:
    void FormShow() override;
};

// The one options dialog, created on first use (as a window of `parent`) and kept to the end.
TOptionenDialog &optionenDialog(QWidget *parent = nullptr);
