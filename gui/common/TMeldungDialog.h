#pragma once

#include "core/session/MessageOptions.h"
#include "gui/common/TOwnFenster.h"

class PictureButton;
class QLabel;

// The program's message box: a text in a light box and either "OK" or "Ja" / "Nein".
// One instance serves every message; each call sets all of its variable parts.
class TMeldungDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TMeldungDialog(QWidget *parent = nullptr);

    // Sets up the box for one message without showing it.
    void prepare(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount);
    // prepare(), then shows the box modally.
    MessageAnswer ask(const QString &text, const QString &title, MessageOptions options);

    QWidget *ppp = nullptr;
    QLabel *Textfeld = nullptr;
    QWidget *UPanel = nullptr;
    PictureButton *jabutton = nullptr;
    PictureButton *neinbutton = nullptr;
    QWidget *L2 = nullptr;
    QWidget *L1 = nullptr;
    QWidget *L3 = nullptr;

protected:
    void FormShow() override;
    bool keyPreview(QKeyEvent *event) override;

private:
    void placeText();

    bool m_yesNo = false;
    bool m_centred = false;
};

// The one message box of the program, created on first use and kept to the end.
TMeldungDialog &meldungDialog();
