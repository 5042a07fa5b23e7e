/*
 * Builds one message box and refits it for each message. The constructor creates the parts once;
 * ask() has prepare() set texts, heights and buttons, then runs the dialog and reduces its result
 * to Yes or No. Heights and button places come from messageBoxLayout, so the nested boxes, the
 * text and the button strip must be resized together. Clicks and previewed keys both end the
 * dialog through done().
 */
#include "gui/common/TMeldungDialog.h"

#include "core/layout/MessageBoxLayout.h"
#include "gui/common/PictureButton.h"
#include "gui/common/WindowMap.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

QWidget *colouredBox(QWidget *parent, const char *name, const QColor &colour, const QRect &geometry)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, colour);
    box->setPalette(pal);
    // A plain child widget does not paint its palette's background by itself; without this the
    // colour would not show.
    box->setAutoFillBackground(true);
    box->setGeometry(geometry);
    return box;
}

QFont arial(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace

TMeldungDialog::TMeldungDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(QStringLiteral("TMeldungDialog"));
    setFont(QFont(QStringLiteral("Tahoma")));
    setKeyPreview(true);

    // Four lines and two buttons are just a starting size; prepare() fits the parts anew for each
    // message.
    const MessageBoxLayout m = messageBoxLayout(4, true);
    ppp = colouredBox(nullptr, "ppp", QColor(0x52, 0xBE, 0xA0), QRect(0, 0, MessageBoxLayout::PanelWidth, m.panelHeight));

    // Stacked from the bottom: the light box, its inner line, the light inside, the text.
    L1 = colouredBox(ppp, "L1", QColor(0xD7, 0xFA, 0xF0), QRect(11, 17, 419, m.outerBoxHeight));
    // Each box starts one pixel further in and is two pixels narrower: left 11, 12, 13 and width
    // 419, 417, 415. So one pixel of L2 stays visible at either side of L3 as a line.
    L2 = colouredBox(ppp, "L2", QColor(0x58, 0x82, 0xAD), QRect(12, 18, 417, m.innerLineHeight));
    L3 = colouredBox(ppp, "L3", QColor(0xD7, 0xFA, 0xF0), QRect(13, 19, 415, m.textHeight));

    Textfeld = new QLabel(ppp);
    Textfeld->setObjectName(QStringLiteral("Textfeld"));
    Textfeld->setFont(arial(15, true));
    // Keeps characters such as < in a message from being read as markup.
    Textfeld->setTextFormat(Qt::PlainText);
    Textfeld->setWordWrap(true);
    Textfeld->setAutoFillBackground(true);
    QPalette textPal = Textfeld->palette();
    textPal.setColor(QPalette::Window, QColor(0xD7, 0xFA, 0xF0));
    textPal.setColor(QPalette::WindowText, QColor(0x40, 0x80, 0x80));
    Textfeld->setPalette(textPal);
    Textfeld->setGeometry(23, 19, 394, m.textHeight);

    UPanel = colouredBox(ppp, "UPanel", QColor(0x52, 0xBE, 0xA0),
                         QRect(0, m.stripTop, MessageBoxLayout::PanelWidth, MessageBoxLayout::StripHeight));

    jabutton = PictureButton::dialogButton(UPanel);
    jabutton->setObjectName(QStringLiteral("jabutton"));
    jabutton->move(MessageBoxLayout::YesLeft, MessageBoxLayout::ButtonTop);
    neinbutton = PictureButton::dialogButton(UPanel);
    neinbutton->setObjectName(QStringLiteral("neinbutton"));
    neinbutton->move(223, MessageBoxLayout::ButtonTop);
    for (PictureButton *b : {jabutton, neinbutton}) {
        // Escape, J and N answer whatever has the focus, Enter too unless Tab went to a button.
        b->setFont(arial(13, true));
        b->setCaptionColour(QColor(0xD2, 0xDC, 0xF0));
    }
    connect(jabutton, &PictureButton::clicked, this, [this] { done(int(MessageAnswer::Yes)); });
    connect(neinbutton, &PictureButton::clicked, this, [this] { done(int(MessageAnswer::No)); });

    setContentPanel(ppp);
}

void TMeldungDialog::prepare(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount)
{
    // Both flags are stored first because placeText() and FormShow() read them further down.
    m_yesNo = yesNo;
    m_centred = centred;
    setWindowTitle(title);

    const MessageBoxLayout m = messageBoxLayout(lineCount, yesNo);
    ppp->resize(MessageBoxLayout::PanelWidth, m.panelHeight);
    Textfeld->resize(Textfeld->width(), m.textHeight);
    L3->resize(L3->width(), m.textHeight);
    L2->resize(L2->width(), m.innerLineHeight);
    L1->resize(L1->width(), m.outerBoxHeight);
    UPanel->move(0, m.stripTop);
    Textfeld->setText(text);
    // Needs the new text and the label's new height, so it follows both.
    placeText();
    // Reads the size of ppp to fix the dialog's own, so the panel must have its new height by now.
    fitToContentPanel();

    neinbutton->move(m.noLeft, MessageBoxLayout::ButtonTop);
    // A message with OK alone uses neinbutton for it and hides jabutton. Clicking that OK
    // therefore answers No, while Enter handled by keyPreview answers Yes.
    jabutton->setEnabled(yesNo);
    jabutton->setVisible(yesNo);
    // Also called from showEvent; calling it here gives the buttons their captions even when the
    // box is prepared and not shown.
    FormShow();
}

MessageAnswer TMeldungDialog::ask(const QString &text, const QString &title, MessageOptions options)
{
    prepare(text, title, options.yesNo, options.centred, options.lines);
    // For outside drivers: which message is on screen (line ends as blanks).
    qCInfo(lcUi).noquote() << "message" << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Results other than Yes become No, so callers get one of these two values.
    return exec() == int(MessageAnswer::Yes) ? MessageAnswer::Yes : MessageAnswer::No;
}

void TMeldungDialog::placeText()
{
    // Centred vertically while the text fits; a longer text keeps its first lines and is cut
    // at the bottom.
    const Qt::Alignment horizontal = m_centred ? Qt::AlignHCenter : Qt::AlignLeft;
    // Compares the height the wrapped text needs at the label's width with the height it was
    // given: at 80 pixels, a text needing 76 is centred and one needing 95 starts at the top.
    const bool fits = Textfeld->heightForWidth(Textfeld->width()) <= Textfeld->height();
    Textfeld->setAlignment(horizontal | (fits ? Qt::AlignVCenter : Qt::AlignTop));
}

void TMeldungDialog::FormShow()
{
    if (m_yesNo) {
        jabutton->setText(tr("Ja"));
        neinbutton->setText(tr("Nein"));
    } else {
        // The hidden jabutton keeps its earlier caption; the next question sets it again.
        neinbutton->setText(QStringLiteral("OK"));
    }
}

bool TMeldungDialog::keyPreview(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(int(MessageAnswer::Yes));
        return true;
    case Qt::Key_Escape:
        done(int(MessageAnswer::No));
        return true;
    default:
        break;
    }
    // The letters are matched by the character typed, not by key code, in either case. m_yesNo is
    // not consulted, so J and N also close a box that has OK alone.
    const QString typed = event->text();
    if (typed == QLatin1String("J") || typed == QLatin1String("j")) {
        done(int(MessageAnswer::Yes));
        return true;
    }
    if (typed == QLatin1String("N") || typed == QLatin1String("n")) {
        done(int(MessageAnswer::No));
        return true;
    }
    // Other keys go on to the control with the focus, so Tab can still move between the buttons.
    return false;
}

TMeldungDialog &meldungDialog()
{
    return longLivedDialog<TMeldungDialog>();
}
