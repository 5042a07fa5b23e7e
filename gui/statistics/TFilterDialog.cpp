/*
 * Draws a bar chart of a user's runs, filtered by two combo boxes, and prints it on a landscape
 * page. AnzeigenButtonClick() is the centre: it turns the two indices into a filter, reads the
 * bars from the history and hands them to the plot that makeChart() obtains at first need.
 * FormShow() refills the boxes and then runs that same step, so the dialog opens with the
 * unfiltered chart. The plot, or the failure to load it, lasts as long as the dialog, while the
 * history is borrowed: showChart() sets it before exec() and clears it afterwards.
 */
#include "gui/statistics/TFilterDialog.h"

#include "app/UserHistory.h"
#include "core/statistics/WordTables.h"
#include "gui/common/Meldungsfenster.h"
#include "core/layout/PageLayout.h"
#include "gui/common/DialogLook.h"
#include "gui/common/PictureButton.h"
#include "gui/common/PrintOutcomeMessage.h"
#include "gui/common/ReportPrinter.h"
#include "gui/statistics/ProgressChartLoader.h"
#include "gui/statistics/ProgressChartPlot.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace {

const QColor ChartColour(215, 250, 240);
const QRect ChartArea(10, 70, 700, 392);

QLabel *label(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

QComboBox *combo(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(geometry);
    c->setMaxVisibleItems(15);
    return c;
}

// Works on a button already made, since the caller chooses between actionButton() and
// dialogButton().
PictureButton *button(PictureButton *b, const char *name, QPoint at)
{
    b->setObjectName(QLatin1String(name));
    b->move(at);
    b->setFont(DialogLook::arialBold(13));
    return b;
}

} // namespace

TFilterDialog::TFilterDialog(QWidget *parent)
    : TOwnFenster(parent)
    , m_chartModule(progressChartModuleFile())
{
    setObjectName(QStringLiteral("TFilterDialog"));
    setFont(DialogLook::arialBold(13));
    setEnterAndEscape([this] { okbuttonClick(); }, [this] { cancelbuttonClick(); });

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(720, 520);
    DialogLook::fill(ppp, DialogLook::PanelColour);

    NL1 = label("NL1", QRect(20, 10, 210, 18), ppp);
    TypCombo = combo("TypCombo", QRect(20, 30, 210, 26), ppp);
    NL2 = label("NL2", QRect(250, 10, 210, 18), ppp);
    VersionCombo = combo("VersionCombo", QRect(250, 30, 210, 26), ppp);
    AnzeigenButton = button(PictureButton::actionButton(ppp), "AnzeigenButton", QPoint(520, 26));
    AnzeigenButton->setCaptionColour(QColor(196, 253, 228));
    // activated is sent for a choice by the user, not for setCurrentIndex(), so FormShow() has to
    // fill VersionCombo itself.
    connect(TypCombo, &QComboBox::activated, this, &TFilterDialog::TypComboChange);
    connect(AnzeigenButton, &PictureButton::clicked, this, &TFilterDialog::AnzeigenButtonClick);

    // The no-data text lies behind the chart and shows when the chart is hidden.
    FehlerLabel = label("FehlerLabel", ChartArea, ppp);
    FehlerLabel->setAlignment(Qt::AlignCenter);
    FehlerLabel->setWordWrap(true);
    FehlerLabel->setFont(DialogLook::arialBold(28));
    QPalette errorPal = FehlerLabel->palette();
    errorPal.setColor(QPalette::Window, ChartColour);
    errorPal.setColor(QPalette::WindowText, QColor(64, 128, 128));
    FehlerLabel->setPalette(errorPal);
    FehlerLabel->setAutoFillBackground(true);

    cancelbutton = button(PictureButton::dialogButton(ppp), "cancelbutton", QPoint(218, 474));
    druckbutton = button(PictureButton::dialogButton(ppp), "druckbutton", QPoint(364, 474));
    connect(cancelbutton, &PictureButton::clicked, this, &TFilterDialog::okbuttonClick);
    connect(druckbutton, &PictureButton::clicked, this, &TFilterDialog::druckbuttonClick);

    setContentPanel(ppp);
}

void TFilterDialog::hand(UserHistory &history, const StatisticsContext &context)
{
    m_history = &history;
    m_context = context;
}

int TFilterDialog::showChart(UserHistory &history, const StatisticsContext &context)
{
    hand(history, context);
    const int result = exec();
    // The dialog lives on after the showing and the history may not, so the pointer is dropped.
    // Without a history AnzeigenButtonClick() works with an empty list of bars.
    m_history = nullptr;
    return result;
}

void TFilterDialog::FormShow()
{
    setWindowTitle(tr("Graph"));
    NL1->setText(tr("1. Übungstyp:"));
    NL2->setText(tr("2. Grafik:"));
    AnzeigenButton->setText(tr("Anzeigen"));
    FehlerLabel->setText(tr("Für diese Auswahl liegen keine Daten vor."));
    cancelbutton->setText(tr("Schließen"));
    druckbutton->setText(tr("Drucken"));
    // The names are set at each showing, because the plot is kept while the language of tr() may
    // have changed.
    if (makeChart())
        m_plot->setSeriesNames(tr("Mittelwert"), tr("Abweichung"));

    const WordTables &words = m_context.words;
    // The order of the entries carries their meaning: index 0 stands for all types, 1 for the
    // first pair of attribute names and 2 for the second. AnzeigenButtonClick() passes the index
    // on as it is.
    TypCombo->clear();
    TypCombo->addItems({tr("alle"), words.AttributeNames[0] + u'/' + words.AttributeNames[1],
                        words.AttributeNames[2] + u'/' + words.AttributeNames[3]});
    TypCombo->setCurrentIndex(0);
    FillVersionCombo();
    AnzeigenButtonClick();
}

// Refills only the second box; the chart keeps the former choice until AnzeigenButton is pressed.
void TFilterDialog::TypComboChange()
{
    FillVersionCombo();
}

// Entry 0 is "alle", so the names of a group start at index 1 and its second name gives 2. With
// all types chosen no names are added, since each group has its own, and the index can only be 0.
// A change of type also takes the version back to "alle".
void TFilterDialog::FillVersionCombo()
{
    const WordTables &words = m_context.words;
    VersionCombo->clear();
    VersionCombo->addItem(tr("alle"));
    if (TypCombo->currentIndex() == 1 || TypCombo->currentIndex() == 2) {
        const WordTables::Four &names = TypCombo->currentIndex() == 1 ? words.VersionNamesGroup1 : words.VersionNamesGroup2;
        for (const QString &name : names)
            VersionCombo->addItem(name);
    }
    VersionCombo->setCurrentIndex(0);
}

void TFilterDialog::AnzeigenButtonClick()
{
    // currentIndex() is -1 for an empty box, as before the first FormShow(); max() turns that into
    // 0, the choice of all.
    const int t = std::max(0, TypCombo->currentIndex());
    const int v = std::max(0, VersionCombo->currentIndex());
    TypeFilter = typeFilter(t, v);
    m_bars = m_history ? m_history->readChart(t, v) : QList<ChartBar>();

    if (!makeChart()) {
        FehlerLabel->setText(tr("Die Grafik kann nicht angezeigt werden: Eine Programmdatei fehlt oder ist beschädigt. "
                                "Bitte installieren Sie Tavok neu."));
        return;
    }
    // The plot gets an empty list too, so it does not hold on to the bars of the former choice;
    // hiding it then uncovers FehlerLabel beneath. The explicit setVisible() also matters for a
    // new chart, as a child added to a parent already on screen stays hidden until it is shown.
    m_plot->setBars(m_bars);
    Chart1->setVisible(!m_bars.isEmpty());
}

// m_chartTried is set before the attempt, so a failed load is not repeated and later calls just
// answer from m_plot. The state of druckbutton is settled in that one attempt as well.
bool TFilterDialog::makeChart()
{
    if (!m_chartTried) {
        m_chartTried = true;
        QString error;
        m_plot = makeProgressChartPlot(m_chartModule, ppp, error);
        if (m_plot) {
            Chart1 = m_plot->widget();
            Chart1->setGeometry(ChartArea);
            // In the Tab order where it lies: after the button that draws it.
            QWidget::setTabOrder(AnzeigenButton, Chart1);
        } else {
            qCWarning(lcUi).noquote() << "progress chart not available:" << error;
        }
        // Without a chart there is nothing to print.
        druckbutton->setEnabled(m_plot != nullptr);
    }
    return m_plot != nullptr;
}

QStringList TFilterDialog::runLabels() const
{
    return m_plot ? m_plot->runLabels() : QStringList();
}

void TFilterDialog::druckbuttonClick()
{
    //~ message-box 4 yes-no
    if (Meldungsfenster(tr("Soll die Grafik gedruckt werden?"), QString(),
                        MessageOptions::question(4)) != MessageAnswer::Yes)
        return;
    // repaint() paints at once instead of waiting for the event loop, so the dialog is redrawn
    // after the question box before printing starts.
    repaint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintJob job = printJob(chartFooter(m_context.userFileName, m_history ? m_history->lastRead() : RunResult()));
    job.pdfFolder = m_context.dataFolder;
    const PrintOutcome outcome = printDocument(job);
    // Restored before the outcome is shown, so the message does not appear under a wait cursor. Qt
    // stacks override cursors, so the one set above needs exactly one restore.
    QGuiApplication::restoreOverrideCursor();
    // The confirmation is German in both languages.
    showPrintOutcome(outcome, QStringLiteral("Die Grafik wurde gedruckt."), QStringLiteral("Hinweis"),
                     tr("Die Grafik konnte nicht gedruckt werden."));
}

// The page function captures this and reads m_plot and m_bars when a page is painted, so the
// dialog must still exist and its bars be unchanged by then. The footer and the no-data text are
// copied now.
PrintJob TFilterDialog::printJob(const QString &footer)
{
    PrintJob job;
    job.documentName = QStringLiteral("Tavok - ") + windowTitle();
    job.orientation = QPageLayout::Landscape;
    job.pdfBaseName = m_context.userFileName;
    const QString noData = FehlerLabel->text();
    job.paintPage = [this, footer, noData](QPainter &painter, int, int) {
        // The area inside the margins of a landscape A4 page.
        const QPaintDevice *device = painter.device();
        // 30 mm come off each direction of the 297 by 210 mm sheet, leaving 267 by 180 mm. Width
        // and height are converted separately, each with its own resolution.
        const QSizeF contentMm(297.0 - 30.0, 210.0 - 30.0);
        const QRect page(0, 0, int(PageLayout::toDevice(contentMm.width(), device->logicalDpiX())),
                         int(PageLayout::toDevice(contentMm.height(), device->logicalDpiY())));
        QFont footerFont = pageFont(10, false);
        painter.setFont(footerFont);
        // Room for two lines of footer text, measured for the painter's device: metrics of the
        // screen would not fit a printer's resolution.
        const int footerHeight = int(QFontMetricsF(footerFont, device).height() * 2);
        const QRect chartRect(page.left(), page.top(), page.width(), page.height() - footerHeight);
        painter.setPen(Qt::black);
        if (m_plot && !m_bars.isEmpty()) {
            m_plot->paint(painter, chartRect);
        } else {
            // As on the screen: no chart, but the text that says why.
            painter.setFont(pageFont(20, true));
            painter.drawText(chartRect, Qt::AlignCenter | Qt::TextWordWrap, noData);
            painter.setFont(footerFont);
        }
        painter.drawText(QRect(page.left(), chartRect.bottom(), page.width(), footerHeight), Qt::AlignCenter, footer);
    };
    return job;
}

void TFilterDialog::okbuttonClick()
{
    done(DialogResult::Ok);
}

void TFilterDialog::cancelbuttonClick()
{
    done(DialogResult::Cancel);
}

TFilterDialog &filterDialog(QWidget *parent)
{
    return longLivedDialog<TFilterDialog>(parent);
}
