#include "gui/exercise/TParameterDialog.h"

#include "core/exercise/SettingsCorrection.h"
#include "core/exercise/SettingsDialogTexts.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/NumberEdit.h"
#include "gui/common/PictureButton.h"
#include "gui/common/SpinButton.h"
#include "gui/common/WidgetLook.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const QColor panelColour(82, 190, 160);
const QColor paleColour(215, 250, 240);
const QColor captionColour(64, 128, 128);
const QColor buttonTextColour(210, 220, 240);

QWidget *palePanel(QWidget *parent, const QRect &geometry)
{
    auto *panel = new QWidget(parent);
    panel->setGeometry(geometry);
    setColours(panel, paleColour);
    return panel;
}

QLabel *caption(const QString &name, QWidget *parent, const QRect &geometry, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(arialBoldPixels(16));
    label->setAlignment(alignment);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, captionColour);
    label->setPalette(pal);
    return label;
}

QRadioButton *radio(const QString &name, QWidget *parent, int top, QButtonGroup *group)
{
    auto *button = new QRadioButton(parent);
    button->setObjectName(name);
    // Radio buttons stand at x 186 of the content panel; the pale panels start at x 35.
    button->setGeometry(186 - 35, top, 120, 20);
    button->setFont(arialBoldPixels(16));
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    button->setPalette(pal);
    group->addButton(button);
    return button;
}

// The sunken box holding an edit and its spin button.
QFrame *numberBox(QWidget *parent, int top)
{
    auto *box = new QFrame(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setGeometry(223, top, 70, 32);
    setColours(box, Qt::white);
    return box;
}

} // namespace

TParameterDialog::TParameterDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(QStringLiteral("TParameterDialog"));
    setEnterAndEscape([this] { Start(); }, [this] { done(DialogResult::Cancel); });

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(408, 353);
    setColours(ppp, panelColour);

    palePanel(ppp, QRect(11, 15, 25, 288));

    QWidget *versions = palePanel(ppp, QRect(35, 15, 357, 90));
    QWidget *positions = palePanel(ppp, QRect(35, 106, 357, 51));
    QWidget *feedback = palePanel(ppp, QRect(35, 158, 357, 51));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    NL1 = caption(QStringLiteral("NL1"), versions, QRect(12, 6, 140, 20), left);
    NL2 = caption(QStringLiteral("NL2"), positions, QRect(12, 6, 140, 20), left);
    NL3 = caption(QStringLiteral("NL3"), feedback, QRect(12, 6, 140, 20), left);

    auto *versionGroup = new QButtonGroup(this);
    VersionRadio1 = radio(QStringLiteral("VersionRadio1"), versions, 5, versionGroup);
    VersionRadio2 = radio(QStringLiteral("VersionRadio2"), versions, 25, versionGroup);
    VersionRadio3 = radio(QStringLiteral("VersionRadio3"), versions, 45, versionGroup);
    VersionRadio4 = radio(QStringLiteral("VersionRadio4"), versions, 65, versionGroup);
    auto *positionGroup = new QButtonGroup(this);
    PosRadio1 = radio(QStringLiteral("PosRadio1"), positions, 5, positionGroup);
    PosRadio2 = radio(QStringLiteral("PosRadio2"), positions, 25, positionGroup);
    auto *feedbackGroup = new QButtonGroup(this);
    AntRadio1 = radio(QStringLiteral("AntRadio1"), feedback, 5, feedbackGroup);
    AntRadio2 = radio(QStringLiteral("AntRadio2"), feedback, 25, feedbackGroup);
    VersionRadio1->setChecked(true);
    PosRadio1->setChecked(true);
    AntRadio1->setChecked(true);

    // The time row and the count row: caption right-aligned in a box ending before the edit.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    NL4 = caption(QStringLiteral("NL4"), palePanel(ppp, QRect(35, 210, 183, 32)), QRect(0, 0, 177, 32), right);
    NL5 = caption(QStringLiteral("NL5"), palePanel(ppp, QRect(35, 256, 183, 32)), QRect(0, 0, 177, 32), right);

    QFrame *timeBox = numberBox(ppp, 210);
    ZeitSpin = new NumberEdit(4, timeBox);
    ZeitSpin->setObjectName(QStringLiteral("ZeitSpin"));
    ZeitSpinbutton = new SpinButton(MinimumTimeLimitMs, MaximumTimeLimitMs, 100, DefaultTimeLimitMs, timeBox);
    ZeitSpinbutton->setObjectName(QStringLiteral("ZeitSpinbutton"));
    QFrame *countBox = numberBox(ppp, 256);
    Durchspin = new NumberEdit(3, countBox);
    Durchspin->setObjectName(QStringLiteral("Durchspin"));
    DurchSpinButton = new SpinButton(MinimumTrialCount, MaximumTrialCount, 4, DefaultTrialCount, countBox);
    DurchSpinButton->setObjectName(QStringLiteral("DurchSpinButton"));
    for (NumberEdit *edit : {ZeitSpin, Durchspin}) {
        edit->setGeometry(2, 2, 50, 28);
        edit->setFrame(false);
        edit->setFont(arialBoldPixels(16));
    }
    ZeitSpinbutton->setGeometry(52, 2, 16, 28);
    DurchSpinButton->setGeometry(52, 2, 16, 28);
    ZeitSpin->setValue(DefaultTimeLimitMs);
    Durchspin->setValue(DefaultTrialCount);
    connect(ZeitSpinbutton, &SpinButton::valueChanged, ZeitSpin, &NumberEdit::setValue);
    connect(DurchSpinButton, &SpinButton::valueChanged, Durchspin, &NumberEdit::setValue);

    msLabel = caption(QStringLiteral("msLabel"), ppp, QRect(298, 210, 40, 32), Qt::AlignLeft | Qt::AlignVCenter);
    msLabel->setText(QStringLiteral("ms"));

    okbutton = PictureButton::dialogButton(ppp);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->move(64, 311);
    cancelbutton = PictureButton::dialogButton(ppp);
    cancelbutton->setObjectName(QStringLiteral("cancelbutton"));
    cancelbutton->move(207, 311);
    for (PictureButton *b : {okbutton, cancelbutton}) {
        b->setFont(arialBoldPixels(13));
        b->setCaptionColour(buttonTextColour);
    }
    connect(okbutton, &PictureButton::clicked, this, &TParameterDialog::Start);
    connect(cancelbutton, &PictureButton::clicked, this, [this] { done(DialogResult::Cancel); });

    // Out of sight; it holds the focus so that no radio button or edit does, and Space on it
    // starts. Tab never comes back to it: the ring goes round the controls that can be seen.
    HBut1 = new QPushButton(ppp);
    HBut1->setObjectName(QStringLiteral("HBut1"));
    HBut1->setGeometry(-50, 311, 20, 20);
    HBut1->setAutoDefault(false);
    HBut1->setFocusPolicy(Qt::ClickFocus);
    connect(HBut1, &QPushButton::clicked, this, &TParameterDialog::Start);

    setContentPanel(ppp);
}

void TParameterDialog::FormShow()
{
    const SettingsDialogTexts t = settingsDialogTexts();
    setWindowTitle(t.caption);
    okbutton->setText(t.okbutton);
    cancelbutton->setText(t.cancelbutton);
    const std::array<QLabel *, 5> captions{NL1, NL2, NL3, NL4, NL5};
    for (int i = 0; i < 5; ++i)
        captions[i]->setText(t.NL[i]);
    const std::array<QRadioButton *, 4> versions{VersionRadio1, VersionRadio2, VersionRadio3, VersionRadio4};
    for (int i = 0; i < 4; ++i)
        versions[i]->setText(t.VersionRadio[i]);
    PosRadio1->setText(t.PosRadio[0]);
    PosRadio2->setText(t.PosRadio[1]);
    AntRadio1->setText(t.AntRadio[0]);
    AntRadio2->setText(t.AntRadio[1]);
    msLabel->setText(t.unit);

    // The spin buttons take the edits' values; within their limits, so the edits keep theirs.
    const QSignalBlocker quietTime(ZeitSpinbutton);
    const QSignalBlocker quietCount(DurchSpinButton);
    ZeitSpinbutton->setValue(ZeitSpin->value());
    DurchSpinButton->setValue(Durchspin->value());
    HBut1->setFocus(Qt::OtherFocusReason);
}

void TParameterDialog::Start()
{
    const QString typed = Durchspin->text();
    const StartDecision decision = decideStart(typed);
    if (decision.count != wholeNumberOf(typed) || typed.trimmed().isEmpty())
        Durchspin->setValue(decision.count);
    if (decision.close) {
        done(DialogResult::Ok);
        return;
    }
    {
        // A count above the spin button's maximum stays in the edit until the closing corrects it.
        const QSignalBlocker quiet(DurchSpinButton);
        DurchSpinButton->setValue(decision.count);
    }
    const CountCorrectionNotice notice = countCorrectionNotice();
    Meldungsfenster(notice.text, notice.caption, MessageOptions::ok(6));
}

void TParameterDialog::done(int result)
{
    const ClosingValues values = correctOnClosing(ZeitSpin->text(), Durchspin->text());
    if (ZeitSpin->text() != QString::number(values.timeLimitMs))
        ZeitSpin->setValue(values.timeLimitMs);
    if (Durchspin->text() != QString::number(values.trialCount))
        Durchspin->setValue(values.trialCount);
    TOwnFenster::done(result);
}

RunSettings TParameterDialog::chosenSettings(int group) const
{
    RunSettings s;
    s.group = group;
    s.timeLimitMs = ZeitSpin->value();
    s.trialCount = Durchspin->value();
    s.feedbackMode = AntRadio1->isChecked() ? OpticalFeedback : AcousticFeedback;
    s.positionMode = PosRadio1->isChecked() ? FixedPositions : RandomPositions;
    const std::array<const QRadioButton *, 4> versions{VersionRadio1, VersionRadio2, VersionRadio3, VersionRadio4};
    for (int i = 0; i < 4; ++i) {
        if (versions[i]->isChecked())
            s.version = i + 1;
    }
    return s;
}

TParameterDialog &parameterDialog(QWidget *parent)
{
    return longLivedDialog<TParameterDialog>(parent);
}
