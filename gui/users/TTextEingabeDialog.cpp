/*
 * Asks for one name in a dialog that is built once and reused. The constructor lays out the panel,
 * and FormShow resets captions and text for the next question. Buttons and keys both lead to
 * okbuttonClick or cancelbuttonClick, which end the dialog through done. An accepted name stays in
 * NameEdit, where enteredName reads it until FormShow clears it.
 */
#include "gui/users/TTextEingabeDialog.h"

#include "gui/common/WidgetLook.h"
#include "gui/common/PictureButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

TTextEingabeDialog::TTextEingabeDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(QStringLiteral("TTextEingabeDialog"));
    setFont(arialBoldPixels(13));
    setEnterAndEscape([this] { okbuttonClick(); }, [this] { cancelbuttonClick(); });

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(320, 112);
    setColours(ppp, DialogColours::Panel);

    NL1 = new QLabel(QStringLiteral("Name:"), ppp);
    NL1->setObjectName(QStringLiteral("NL1"));
    NL1->setGeometry(16, 16, 288, 18);

    NameEdit = new QLineEdit(ppp);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setGeometry(16, 36, 288, 24);
    NameEdit->setFont(arialBoldPixels(15));

    cancelbutton = PictureButton::dialogButton(ppp);
    cancelbutton->setObjectName(QStringLiteral("cancelbutton"));
    cancelbutton->move(16, 70);
    okbutton = PictureButton::dialogButton(ppp);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->move(166, 70);
    cancelbutton->setText(QStringLiteral("OK"));
    connect(cancelbutton, &PictureButton::clicked, this, &TTextEingabeDialog::okbuttonClick);
    connect(okbutton, &PictureButton::clicked, this, &TTextEingabeDialog::cancelbuttonClick);

    setContentPanel(ppp);
}

QString TTextEingabeDialog::enteredName() const
{
    return NameEdit->text();
}

void TTextEingabeDialog::okbuttonClick()
{
    // The trimmed text is written back before the test, so enteredName returns exactly what was
    // checked: " Anna " ends the dialog with "Anna", while blanks alone become empty and leave it
    // open.
    NameEdit->setText(NameEdit->text().trimmed());
    if (!NameEdit->text().isEmpty())
        done(DialogResult::Ok);
}

void TTextEingabeDialog::cancelbuttonClick()
{
    done(DialogResult::Cancel);
}

void TTextEingabeDialog::FormShow()
{
    setWindowTitle(QStringLiteral("Name"));
    NL1->setText(QStringLiteral("Name:"));
    cancelbutton->setText(QStringLiteral("OK"));
    // Translated at each FormShow, so the caption follows the translator installed by then.
    okbutton->setText(tr("Abbrechen"));
    // The object outlives each use, so the previous name would otherwise still stand here.
    NameEdit->clear();
    NameEdit->setFocus();
}

TTextEingabeDialog &textEingabeDialog(QWidget *parent)
{
    return longLivedDialog<TTextEingabeDialog>(parent);
}
