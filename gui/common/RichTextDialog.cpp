/*
 * Builds a framed dialog around one text view and scrolls it from the keyboard. Keys reach
 * keyPreview first, through the base class; what it declines goes on to the control with the
 * focus. A derived class passes in the geometry and fills the view with showFile.
 */
#include "gui/common/RichTextDialog.h"

#include "gui/common/PictureButton.h"
#include "gui/common/RichEditView.h"
#include "gui/common/WidgetLook.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

RichTextDialog::RichTextDialog(const QString &name, const Geometry &geometry, QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(name);
    // Without this the base class never calls keyPreview.
    setKeyPreview(true);

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(geometry.panel);
    setColours(ppp, DialogColours::Panel);

    // Created first, so the text view lies over it.
    helpbutton = new QPushButton(QStringLiteral("Helpbutton"), ppp);
    helpbutton->setObjectName(QStringLiteral("helpbutton"));
    helpbutton->setGeometry(38, 31, 67, 41);
    helpbutton->setAutoDefault(false);
    // Tab never comes back to it: the only control to go to is OK.
    helpbutton->setFocusPolicy(Qt::ClickFocus);
    connect(helpbutton, &QPushButton::clicked, this, [this] { done(DialogResult::Ok); });

    RichEdit = new RichEditView(helpbutton, ppp);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setGeometry(geometry.richEdit);

    okbutton = PictureButton::dialogButton(ppp);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->move(geometry.okbutton);
    okbutton->setFont(pixelFont(QStringLiteral("Arial"), 13, true));
    okbutton->setCaptionColour(DialogColours::Caption);
    connect(okbutton, &PictureButton::clicked, this, [this] { done(DialogResult::Ok); });

    // Comes last: the dialog becomes the panel's parent here and takes its own size from the
    // panel's.
    setContentPanel(ppp);
}

void RichTextDialog::showFile(const QString &path)
{
    RichEdit->loadFile(path);
    // The bar may still stand where the last reading ended.
    RichEdit->verticalScrollBar()->setValue(0);
    // Set before the dialog is shown, this choice survives TOwnFenster::showEvent, which moves the
    // focus to the dialog only when nothing has it or a PictureButton does.
    helpbutton->setFocus();
}

// Returning false lets a key travel on, which is how Space reaches helpbutton and Tab moves the
// focus. Enter does not arrive here while okbutton shows its focus ring: the base class leaves it
// to the button.
bool RichTextDialog::keyPreview(QKeyEvent *event)
{
    QScrollBar *bar = RichEdit->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        done(DialogResult::Ok);
        return true;
    // The text never takes the focus; the keys that read on in a text scroll it from anywhere.
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default:
        return false;
    }
}
