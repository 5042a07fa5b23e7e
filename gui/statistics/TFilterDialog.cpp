#include "gui/statistics/TFilterDialog.h"

#include "app/UserHistory.h"
#include "core/statistics/WordTables.h"
#include "gui/common/Meldungsfenster.h"
#include "core/layout/PageLayout.h"
#include "gui/common/DialogLook.h"
#include "gui/common/PictureButton.h"
#include "gui/common/PrintOutcomeMessage.h"
#include "gui/common/ReportPrinter.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {

const QColor ChartColour(215, 250, 240);
const QColor MeanColour(140, 158, 242);
const QColor DeviationColour(134, 242, 202);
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

PictureButton *button(PictureButton *b, const char *name, QPoint at)
{
    b->setObjectName(QLatin1String(name));
    b->move(at);
    b->setFont(DialogLook::arialBold(13));
    return b;
}

// A chart view that writes the run numbers under the bars; where they would overlap, only every
// so many is written.
class RunChartView : public QChartView {
public:
    using QChartView::QChartView;

    void setRunLabels(QStringList labels)
    {
        m_labels = std::move(labels);
        QFont f = font();
        f.setPixelSize(11);
        chart()->setMargins(QMargins(10, 10, 10, 10 + QFontMetrics(f).height()));
        viewport()->update();
    }
    const QStringList &runLabels() const { return m_labels; }

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override
    {
        QChartView::drawForeground(painter, rect);
        const QList<QAbstractSeries *> series = chart()->series();
        if (m_labels.isEmpty() || series.isEmpty())
            return;
        QFont f = font();
        f.setPixelSize(11);
        painter->setFont(f);
        painter->setPen(Qt::black);
        const QFontMetricsF metrics(f);
        const double digit = metrics.horizontalAdvance(u'0');
        const double top = chart()->plotArea().bottom() + 3;
        double free = -1e300;
        for (qsizetype i = 0; i < m_labels.size(); ++i) {
            const double x = chart()->mapToPosition(QPointF(double(i), 0), series.first()).x();
            const double half = digit * double(m_labels[i].size()) / 2;
            if (x - half < free)
                continue;
            painter->drawText(QRectF(x - half - 2, top, 2 * half + 4, metrics.height()), Qt::AlignCenter, m_labels[i]);
            free = x + half + digit;
        }
    }

private:
    QStringList m_labels;
};

} // namespace

TFilterDialog::TFilterDialog(QWidget *parent)
    : TOwnFenster(parent)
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

    Series1 = new QBarSet(QString(), this);
    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setColor(MeanColour);
    Series1->setBorderColor(MeanColour.darker(140));
    Series2 = new QBarSet(QString(), this);
    Series2->setObjectName(QStringLiteral("Series2"));
    Series2->setColor(DeviationColour);
    Series2->setBorderColor(DeviationColour.darker(140));
    m_series = new QStackedBarSeries;
    m_series->append(Series1);
    m_series->append(Series2);
    m_series->setLabelsVisible(false);

    m_chart = new QChart;
    m_chart->addSeries(m_series);
    m_barAxis = new QValueAxis;
    m_barAxis->setLabelsVisible(false);
    m_barAxis->setGridLineVisible(false);
    m_barAxis->setTickCount(2);
    m_msAxis = new QValueAxis;
    m_msAxis->setTitleText(QStringLiteral("ms"));
    m_msAxis->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_barAxis, Qt::AlignBottom);
    m_chart->addAxis(m_msAxis, Qt::AlignLeft);
    m_series->attachAxis(m_barAxis);
    m_series->attachAxis(m_msAxis);
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setBackgroundBrush(ChartColour);
    m_chart->setAnimationOptions(QChart::NoAnimation);

    Chart1 = new RunChartView(m_chart, ppp);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(ChartArea);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setRubberBand(QChartView::NoRubberBand);
    Chart1->setInteractive(false);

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
    m_history = nullptr;
    return result;
}

void TFilterDialog::FormShow()
{
    setWindowTitle(tr("Graph"));
    NL1->setText(tr("1. Übungstyp:"));
    NL2->setText(tr("2. Grafik:"));
    AnzeigenButton->setText(tr("Anzeigen"));
    Series1->setLabel(tr("Mittelwert"));
    Series2->setLabel(tr("Abweichung"));
    FehlerLabel->setText(tr("Für diese Auswahl liegen keine Daten vor."));
    cancelbutton->setText(tr("Schließen"));
    druckbutton->setText(tr("Drucken"));

    const WordTables &words = m_context.words;
    TypCombo->clear();
    TypCombo->addItems({tr("alle"), words.AttributeNames[0] + u'/' + words.AttributeNames[1],
                        words.AttributeNames[2] + u'/' + words.AttributeNames[3]});
    TypCombo->setCurrentIndex(0);
    FillVersionCombo();
    AnzeigenButtonClick();
}

void TFilterDialog::TypComboChange()
{
    FillVersionCombo();
}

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
    const int t = std::max(0, TypCombo->currentIndex());
    const int v = std::max(0, VersionCombo->currentIndex());
    TypeFilter = typeFilter(t, v);
    m_bars = m_history ? m_history->readChart(t, v) : QList<ChartBar>();

    QList<qreal> means;
    QList<qreal> deviations;
    means.reserve(m_bars.size());
    deviations.reserve(m_bars.size());
    int highest = 0;
    for (const ChartBar &bar : m_bars) {
        means.append(bar.meanMs);
        deviations.append(bar.deviationMs);
        highest = std::max(highest, bar.meanMs + bar.deviationMs);
    }
    Series1->remove(0, Series1->count());
    Series2->remove(0, Series2->count());
    Series1->append(means);
    Series2->append(deviations);
    setRunLabels();
    m_msAxis->setRange(0, std::max(highest, 1));
    m_msAxis->applyNiceNumbers();
    Chart1->setVisible(!m_bars.isEmpty());
}

// The bars stand at 0, 1, 2, ... on a value axis without labels of its own; each is labelled
// with its run number, centred under it, by the chart view. (The category axes of Qt Charts
// compare every new label with all before it, which costs the square of the bars.)
void TFilterDialog::setRunLabels()
{
    QStringList labels;
    labels.reserve(m_bars.size());
    for (const ChartBar &bar : m_bars)
        labels.append(QString::number(bar.runNumber));
    m_barAxis->setRange(-0.5, std::max<double>(double(m_bars.size()) - 0.5, 0.5));
    static_cast<RunChartView *>(Chart1)->setRunLabels(std::move(labels));
}

QStringList TFilterDialog::runLabels() const
{
    return static_cast<const RunChartView *>(Chart1)->runLabels();
}

void TFilterDialog::druckbuttonClick()
{
    //~ message-box 4 yes-no
    if (Meldungsfenster(tr("Soll die Grafik gedruckt werden?"), QString(),
                        MessageOptions::question(4)) != MessageAnswer::Yes)
        return;
    repaint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintJob job = printJob(chartFooter(m_context.userFileName, m_history ? m_history->lastRead() : RunResult()));
    job.pdfFolder = m_context.dataFolder;
    const PrintOutcome outcome = printDocument(job);
    QGuiApplication::restoreOverrideCursor();
    // The confirmation is German in both languages.
    showPrintOutcome(outcome, QStringLiteral("Die Grafik wurde gedruckt."), QStringLiteral("Hinweis"),
                     tr("Die Grafik konnte nicht gedruckt werden."));
}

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
        const QSizeF contentMm(297.0 - 30.0, 210.0 - 30.0);
        const QRect page(0, 0, int(PageLayout::toDevice(contentMm.width(), device->logicalDpiX())),
                         int(PageLayout::toDevice(contentMm.height(), device->logicalDpiY())));
        QFont footerFont = pageFont(10, false);
        painter.setFont(footerFont);
        const int footerHeight = int(QFontMetricsF(footerFont, device).height() * 2);
        const QRect chartRect(page.left(), page.top(), page.width(), page.height() - footerHeight);
        painter.setPen(Qt::black);
        if (!m_bars.isEmpty()) {
            Chart1->render(&painter, chartRect, Chart1->viewport()->rect());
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
