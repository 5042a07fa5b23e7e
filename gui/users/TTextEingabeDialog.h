#pragma once

#include "gui/common/TOwnFenster.h"

class PictureButton;
class QLabel;
class QLineEdit;

// The one-line name entry. Its two buttons carry each other's names: `cancelbutton` ("OK")
// runs okbuttonClick, `okbutton` ("Abbrechen") runs cancelbuttonClick.
// Ends with 1 and a trimmed, non-empty text in NameEdit, or with 2.
class TTextEingabeDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TTextEingabeDialog(QWidget *parent = nullptr);

    QWidget *ppp = nullptr;
    QLabel *NL1 = nullptr;
    QLineEdit *NameEdit = nullptr;
    PictureButton *cancelbutton = nullptr;
    PictureButton *okbutton = nullptr;

    QString enteredName() const;

    void okbuttonClick();
    void cancelbuttonClick();

protected:
    void FormShow() override;
};

// The one name entry, created on first use (as a window of `parent`) and kept to the end.
TTextEingabeDialog &textEingabeDialog(QWidget *parent = nullptr);
