/*
 * Asks for a single setting with a check box and answers through the dialog result. The
 * constructor builds the panel and wires buttons and keys; FormShow then sets the translated
 * captions each time it runs. Nothing here stores the tick: Joycheck is public, and the result
 * tells whether it was confirmed.
 */
#include "gui/main/TOptionenDialog.h"

#include "gui/common/PictureButton.h"
#include "gui/common/WidgetLook.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

TOptionenDialog::TOptionenDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(QStringLiteral("TOptionenDialog"));
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setBold(true);
    setFont(dialogFont);
    setEnterAndEscape([this] { done(DialogResult::Ok); }, [this] { done(DialogResult::Cancel); });

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(392, 160);
    setColours(ppp, QColor(0x52, 0xBE, 0xA0));

    // Siblings made later are stacked on top, so this light box has to be created before Joycheck,
    // which lies inside it; the other way round it would cover the check box.
    Label1 = new QLabel(ppp);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(22, 23, 348, 75);
    setColours(Label1, QColor(0xD7, 0xFA, 0xF0));

    Joycheck = new QCheckBox(ppp);
    Joycheck->setObjectName(QStringLiteral("Joycheck"));
    Joycheck->setGeometry(106, 58, 192, 17);
    Joycheck->setFont(arialBoldPixels(15));
    QPalette checkPal = Joycheck->palette();
    checkPal.setColor(QPalette::WindowText, QColor(0x40, 0x80, 0x80));
    Joycheck->setPalette(checkPal);
    // It stands on the light box and fills no band of its own: greyed (no joystick), a band of
    // the style's colour for greyed controls stood out round its text.

    cancelbutton = PictureButton::dialogButton(ppp);
    cancelbutton->setObjectName(QStringLiteral("cancelbutton"));
    cancelbutton->move(57, 113);
    okbutton = PictureButton::dialogButton(ppp);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->move(197, 113);
    for (PictureButton *b : {cancelbutton, okbutton}) {
        b->setFont(arialBoldPixels(13));
        b->setCaptionColour(QColor(0xD2, 0xDC, 0xF0));
    }
    cancelbutton->setText(QStringLiteral("OK"));
    // Both buttons give the same results as the keys set above: the left one (x = 57) Ok like
    // Enter, the right one (x = 197) Cancel like Escape.
    connect(cancelbutton, &PictureButton::clicked, this, [this] { done(DialogResult::Ok); });
    connect(okbutton, &PictureButton::clicked, this, [this] { done(DialogResult::Cancel); });

    setContentPanel(ppp);
}

void TOptionenDialog::FormShow()
{
    setWindowTitle(tr("Optionen"));
    Joycheck->setText(tr("Joystick verwenden"));
    okbutton->setText(tr("Abbrechen"));
    cancelbutton->setText(QStringLiteral("OK"));
}

TOptionenDialog &optionenDialog(QWidget *parent)
{
    return longLivedDialog<TOptionenDialog>(parent);
}
