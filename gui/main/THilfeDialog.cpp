/*
 * Help window with a scrolling text and a release line in its panel. The constructor settles
 * geometry, fonts and colours only; title, button caption and text wait for FormShow, which takes
 * the language from the program state each time it runs. F11 is used up in keyPreview, and the
 * other keys go on to the base class.
 */
#include "gui/main/THilfeDialog.h"

#include "gui/main/ReleaseDate.h"
#include "app/ProgramState.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"
#include "gui/common/WidgetLook.h"

#include <QKeyEvent>
#include <QLabel>

THilfeDialog::THilfeDialog(QWidget *parent)
    : RichTextDialog(QStringLiteral("THilfeDialog"), {{630, 460}, {21, 23, 588, 386}, {246, 417}}, parent)
{
    setFont(pixelFont(QStringLiteral("Arial"), 15, true));
    VersionLabel = new QLabel(ppp);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setGeometry(400, 423, 208, 23);
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VersionLabel->setFont(pixelFont(QStringLiteral("Arial"), 12, false));
    setColours(VersionLabel, DialogColours::Panel, DialogColours::Light);
}

QString THilfeDialog::versionText()
{
    // QStringLiteral accepts only a literal, so TAVOK_RELEASE_DATE has to stay a macro for one.
    return QStringLiteral("Release: ") + QStringLiteral(TAVOK_RELEASE_DATE);
}

void THilfeDialog::FormShow()
{
    const ProgramState &state = programState();
    VersionLabel->setText(versionText());
    const QString file = state.english() ? QStringLiteral("ehilfe.rtf") : QStringLiteral("hilfe.rtf");
    okbutton->setText(tr("Schließen"));
    setWindowTitle(tr("Hilfe"));
    // Nothing is put between the two parts, so ProgramFolder must already end with a slash.
    showFile(state.env.ProgramFolder + QStringLiteral("DATA/") + file);
}

bool THilfeDialog::keyPreview(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11) {
        Meldungsfenster(programState().env.BasisPfad, QStringLiteral("Variable \"BasisPfad\""), MessageOptions::ok(4));
        return true;
    }
    return RichTextDialog::keyPreview(event);
}

THilfeDialog &hilfeDialog(QWidget *parent)
{
    return longLivedDialog<THilfeDialog>(parent);
}
