// The module tavok_progress_chart: the progress chart drawn with Qt Charts. Built on its own
// and loaded by the chart dialog when it first shows a chart (ProgressChartPlot.h says why).

#include "gui/statistics/ProgressChartPlot.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

const QColor ChartColour(215, 250, 240);
const QColor MeanColour(140, 158, 242);
const QColor DeviationColour(134, 242, 202);

// The parent given here is only the first owner: appending the set to a series hands it over to
// that series. The legend label stays empty until setSeriesNames.
QBarSet *barSet(const char *name, const QColor &colour, QObject *parent)
{
    auto *set = new QBarSet(QString(), parent);
    set->setObjectName(QLatin1String(name));
    set->setColor(colour);
    set->setBorderColor(colour.darker(140));
    return set;
}

// The bars stand at 0, 1, 2, ... on a value axis without labels of its own; the view writes the
// run numbers centred under them, and where they would overlap only every so many. (The
// category axes of Qt Charts compare every new label with all before it, which costs the square
// of the bars.)
class RunChartView : public QChartView, public ProgressChartPlot {
public:
    explicit RunChartView(QWidget *parent)
        : QChartView(new QChart, parent)
    {
        setObjectName(QStringLiteral("Chart1"));
        m_mean = barSet("Series1", MeanColour, this);
        m_deviation = barSet("Series2", DeviationColour, this);
        m_series = new QStackedBarSeries;
        m_series->append(m_mean);
        m_series->append(m_deviation);
        m_series->setLabelsVisible(false);

        QChart *chart = this->chart();
        // Series and axes must belong to the chart before attachAxis can link them, so the order
        // here matters. The chart takes ownership of both.
        chart->addSeries(m_series);
        m_barAxis = new QValueAxis;
        m_barAxis->setLabelsVisible(false);
        m_barAxis->setGridLineVisible(false);
        m_barAxis->setTickCount(2);
        m_msAxis = new QValueAxis;
        m_msAxis->setTitleText(QStringLiteral("ms"));
        m_msAxis->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(m_barAxis, Qt::AlignBottom);
        chart->addAxis(m_msAxis, Qt::AlignLeft);
        m_series->attachAxis(m_barAxis);
        m_series->attachAxis(m_msAxis);
        chart->legend()->setAlignment(Qt::AlignTop);
        chart->setBackgroundBrush(ChartColour);
        chart->setAnimationOptions(QChart::NoAnimation);

        setRenderHint(QPainter::Antialiasing);
        setRubberBand(QChartView::NoRubberBand);
        setInteractive(false);
    }

    QWidget *widget() override { return this; }

    void setSeriesNames(const QString &mean, const QString &deviation) override
    {
        m_mean->setLabel(mean);
        m_deviation->setLabel(deviation);
    }

    // Replaces the whole content. Both sets get one value per entry in the same order, because the
    // series stacks values of equal index. For entries of 400 + 100 ms and 350 + 200 ms, highest
    // becomes 550 and the bars stand at 0 and 1.
    void setBars(const QList<ChartBar> &bars) override
    {
        QList<qreal> means;
        QList<qreal> deviations;
        QStringList labels;
        means.reserve(bars.size());
        deviations.reserve(bars.size());
        labels.reserve(bars.size());
        int highest = 0;
        for (const ChartBar &bar : bars) {
            means.append(bar.meanMs);
            deviations.append(bar.deviationMs);
            labels.append(QString::number(bar.runNumber));
            highest = std::max(highest, bar.meanMs + bar.deviationMs);
        }
        m_mean->remove(0, m_mean->count());
        m_deviation->remove(0, m_deviation->count());
        m_mean->append(means);
        m_deviation->append(deviations);
        // Half a place is left on either side: three bars give -0.5 to 2.5. With no bars the upper
        // end would be -0.5 too, so 0.5 keeps the range from collapsing.
        m_barAxis->setRange(-0.5, std::max<double>(double(bars.size()) - 0.5, 0.5));
        setRunLabels(std::move(labels));
        // At least 1, so that the axis still has a height when there are no bars or all are zero.
        m_msAxis->setRange(0, std::max(highest, 1));
        m_msAxis->applyNiceNumbers();
    }

    QStringList runLabels() const override { return m_labels; }

    // Goes through drawForeground as well, so the run numbers appear in the copy. The proportions
    // of the view are kept, which can leave part of target empty.
    void paint(QPainter &painter, const QRectF &target) override { render(&painter, target, viewport()->rect()); }

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override
    {
        QChartView::drawForeground(painter, rect);
        const QList<QAbstractSeries *> series = chart()->series();
        if (m_labels.isEmpty() || series.isEmpty())
            return;
        const QFont f = labelFont();
        painter->setFont(f);
        painter->setPen(Qt::black);
        const QFontMetricsF metrics(f);
        const double digit = metrics.horizontalAdvance(u'0');
        const double top = chart()->plotArea().bottom() + 3;
        // Leftmost position where the next label may start; the huge negative value lets the first
        // one through. With digits 6 wide, two-digit labels and bars 10 apart, the label at 0 sets
        // it to 12. The one at 10 would start at 4 and is skipped, the one at 20 starts at 14 and
        // is drawn.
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
    QFont labelFont() const
    {
        QFont f = font();
        f.setPixelSize(11);
        return f;
    }

    // Room for the labels under the plot.
    void setRunLabels(QStringList labels)
    {
        // The bottom margin grows by one text line because the chart knows nothing of these labels
        // and would leave them no room. The explicit update shows new numbers even if nothing else
        // in the chart changed.
        m_labels = std::move(labels);
        chart()->setMargins(QMargins(10, 10, 10, 10 + QFontMetrics(labelFont()).height()));
        viewport()->update();
    }

    QBarSet *m_mean = nullptr;
    QBarSet *m_deviation = nullptr;
    QStackedBarSeries *m_series = nullptr;
    QValueAxis *m_barAxis = nullptr;
    QValueAxis *m_msAxis = nullptr;
    QStringList m_labels;
};

} // namespace

// C linkage keeps the name unmangled, so the loader can find it by ProgressChartFactoryName. Name
// and signature must both stay in step with that header: the loader casts the address, and no
// compiler checks it.
extern "C" Q_DECL_EXPORT ProgressChartPlot *tavokMakeProgressChart(QWidget *parent)
{
    // ProgressChartPlot is the second base, so the returned pointer may differ from the widget's
    // address; callers get the widget through widget(), not by a cast.
    return new RunChartView(parent);
}
