/*
 * Shows the figures of one run as a grid of labels and prints the same grid as a report. The
 * constructor builds the widgets without text; hand() stores the run and its context, and
 * FormShow() turns them into captions, headings and values at each showing, so hand() has to come
 * before exec(), the order showRun() keeps. okbuttonClick() reads the label texts back into the
 * report instead of computing the table again, so paper and screen agree, and printing relies on
 * FormShow() having run.
 */
#include "gui/statistics/TEinzelstatistikDialog.h"

#include "core/statistics/RunTypeText.h"
#include "gui/statistics/TReport.h"
#include "gui/statistics/TStatInfoDialog.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"
#include "gui/common/PrintOutcomeMessage.h"
#include "gui/common/WidgetLook.h"
#include "gui/common/WindowMap.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

const QColor PanelColour(82, 190, 160);
const QColor TableColour(215, 250, 240);
const QColor LineColour(88, 130, 173);
const QColor QuietCaption(64, 128, 128);

// Headings of group 1 stand on a patch of the colour they name.
const std::array<QColor, SingleRunTable::Columns> ColourPatches{TableColour, QColor(0x20, 0x40, 0xD0),
                                                               QColor(0xF0, 0xD0, 0x20), QColor(0x20, 0xA0, 0x40),
                                                               QColor(0xD0, 0x20, 0x20)};
// Goes with ColourPatches column by column: the light yellow patch takes black text, the darker
// ones white.
const std::array<QColor, SingleRunTable::Columns> PatchTexts{QuietCaption, Qt::white, Qt::black, Qt::white, Qt::white};

constexpr int PatchTextIndent = 4;

// Paints the light table area and its separator lines beneath the labels. The lines are given in
// the coordinates of ppp, as TableArea is, so they are shifted back by the area's top left corner:
// if the area began at (10, 20), a line starting at (10, 50) would be drawn from (0, 30).
class TablePanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), TableColour);
        p.setPen(LineColour);
        for (const QLine &l : SingleRunGeometry::separatorLines())
            p.drawLine(l.translated(-SingleRunGeometry::TableArea.topLeft()));
    }
};

// Vertical centring is added here, so callers pass only the horizontal alignment. PlainText keeps
// QLabel from reading a heading with something like <b> in it as markup.
QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

// Whether the label gets a patch is decided by comparing colours: a background equal to
// TableColour leaves it unfilled, so the table shows through. Fill and indent are set in both
// cases, -1 being QLabel's default indent, so a label that had a patch loses it completely when it
// is recoloured.
void setLabelColours(QLabel *l, const QColor &background, const QColor &text)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, background);
    l->setPalette(pal);
    // A heading on a patch of its colour keeps its text off the patch's edge.
    const bool patch = background != TableColour;
    l->setAutoFillBackground(patch);
    l->setIndent(patch ? PatchTextIndent : -1);
}

} // namespace

TEinzelstatistikDialog::TEinzelstatistikDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    using namespace SingleRunGeometry;
    setObjectName(QStringLiteral("TEinzelstatistikDialog"));
    setEnterAndEscape([this] { okbuttonClick(); }, [this] { cancelbuttonClick(); });

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(638, 430);
    setColours(ppp, PanelColour);
    ppp->setFont(pixelFont(QStringLiteral("Arial"), 16, true));

    // Made before the labels: siblings created later lie on top, so the texts stay above this
    // filled area.
    Tabelle = new TablePanel(ppp);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setGeometry(TableArea);

    for (int row = 0; row < SingleRunTable::Rows; ++row) {
        z[row] = label(ppp, QStringLiteral("z%1").arg(row + 1),
                       QRect(CaptionLeft, RowTops[row], CaptionRight - CaptionLeft, ValueHeight), Qt::AlignRight);
        // Rows of counts (correct, incorrect) stand out in black.
        setLabelColours(z[row], TableColour, row == 0 || row == 3 ? QColor(Qt::black) : QuietCaption);
        for (int col = 0; col < SingleRunTable::Columns; ++col) {
            values[row][col] = label(ppp, QLatin1String(SingleRunTable::RowKeys[row]) + QString::number(col),
                                     QRect(ColumnLefts[col], RowTops[row], ValueWidth, ValueHeight), Qt::AlignRight);
        }
    }
    // The headings get no colours yet, as these depend on the group of the run and are set in
    // FormShow().
    for (int col = 0; col < SingleRunTable::Columns; ++col) {
        Color[col] = label(ppp, QStringLiteral("Color%1").arg(col),
                           QRect(ColumnLefts[col], HeadingTop, ValueWidth, ValueHeight), Qt::AlignRight);
    }

    ErklButton = PictureButton::dialogButton(ppp);
    ErklButton->setObjectName(QStringLiteral("ErklButton"));
    ErklButton->move(14, 386);
    okbutton = PictureButton::dialogButton(ppp);
    okbutton->setObjectName(QStringLiteral("okbutton"));
    okbutton->move(160, 386);
    cancelbutton = PictureButton::dialogButton(ppp);
    cancelbutton->setObjectName(QStringLiteral("cancelbutton"));
    cancelbutton->move(488, 386);
    for (PictureButton *b : {ErklButton, okbutton, cancelbutton}) {
        b->setFont(pixelFont(QStringLiteral("Arial"), 13, true));
        b->setCaptionColour(DialogColours::Caption);
    }
    connect(ErklButton, &PictureButton::clicked, this, &TEinzelstatistikDialog::ErklButtonClick);
    connect(okbutton, &PictureButton::clicked, this, &TEinzelstatistikDialog::okbuttonClick);
    connect(cancelbutton, &PictureButton::clicked, this, &TEinzelstatistikDialog::cancelbuttonClick);

    setContentPanel(ppp);
}

// Only stores the run; the labels change at the next FormShow(). Call it while the dialog is
// closed, because a print takes type and time from m_run but the figures from the labels.
void TEinzelstatistikDialog::hand(const RunResult &run, const StatisticsContext &context)
{
    m_run = run;
    m_context = context;
}

int TEinzelstatistikDialog::showRun(const RunResult &run, const StatisticsContext &context)
{
    hand(run, context);
    return exec();
}

// The texts are set here and not in the constructor, so tr() is evaluated anew at each showing.
void TEinzelstatistikDialog::FormShow()
{
    setWindowTitle(tr("Statistik"));
    ErklButton->setText(QStringLiteral("Erklärung"));
    okbutton->setText(tr("Drucken"));
    cancelbutton->setText(tr("Schließen"));
    const auto captions = singleRunRowCaptions();
    for (int row = 0; row < SingleRunTable::Rows; ++row)
        z[row]->setText(captions[row]);

    // The table brings finished texts, and its group decides about the heading patches. Even in
    // group 1 column 0 stays without a patch, since its entry in ColourPatches is TableColour
    // itself, while column 1 gets white text on blue.
    const SingleRunTable table = singleRunTable(m_run, m_context.words);
    for (int col = 0; col < SingleRunTable::Columns; ++col) {
        // Set on every opening, so a group 1 run after a group 2 run gets its own colours back.
        if (table.group == 1)
            setLabelColours(Color[col], ColourPatches[col], PatchTexts[col]);
        else
            setLabelColours(Color[col], TableColour, QuietCaption);
        Color[col]->setText(table.headings[col]);
    }
    for (int row = 0; row < SingleRunTable::Rows; ++row) {
        for (int col = 0; col < SingleRunTable::Columns; ++col)
            values[row][col]->setText(table.values[row][col]);
    }
}

// Any answer other than Yes returns before the report is touched, so its texts stay as they were.
void TEinzelstatistikDialog::okbuttonClick()
{
    //~ message-box 4 yes-no
    if (Meldungsfenster(tr("Soll die Statistik gedruckt werden?"), QString(),
                        MessageOptions::question(4)) != MessageAnswer::Yes)
        return;
    const RunResult &run = m_run;
    TReport &r = report();
    // Type, time and user name come from the stored run and context, as no label shows them.
    r.texts.Typ = RunTypeText(run, m_context.words);
    r.texts.Zeit = run.svdate + QStringLiteral(" - ") + run.svtime;
    r.texts.Head = m_context.userFileName;
    for (int col = 0; col < SingleRunTable::Columns; ++col)
        r.texts.colors[col] = Color[col]->text();
    for (int row = 0; row < SingleRunTable::Rows; ++row) {
        for (int col = 0; col < SingleRunTable::Columns; ++col)
            r.texts.values[row][col] = values[row][col]->text();
    }

    const PrintOutcome outcome = r.Print(m_context.dataFolder, m_context.userFileName);
    if (outcome.status == PrintOutcome::Failed)
        qCInfo(lcUi).noquote() << "print failed"; // outside drivers learn that the attempt is over
    // The dialog stays open whatever came of it.
    showPrintOutcome(outcome, tr("Die Statistik wurde gedruckt."), tr("Hinweis"),
                     tr("Die Statistik konnte nicht gedruckt werden."));
}

// done() ends the exec() in showRun(), which then returns this Cancel.
void TEinzelstatistikDialog::cancelbuttonClick()
{
    done(DialogResult::Cancel);
}

void TEinzelstatistikDialog::ErklButtonClick()
{
    statInfoDialog().exec();
}

TEinzelstatistikDialog &einzelstatistikDialog(QWidget *parent)
{
    return longLivedDialog<TEinzelstatistikDialog>(parent);
}
