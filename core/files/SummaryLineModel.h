#pragma once

#include "core/files/UserStatisticsFile.h"

#include <QAbstractTableModel>
#include <QStringList>

// The lines of the overall statistics list as a table of nine columns (number, date, type,
// trials, correct, mean, deviation, incorrect, interference). A line is split at ";" only
// when a view asks for one of its cells, so a list of tens of thousands of runs costs one
// string per run. A line without ";" (the data-error line) stands whole in the first column.
//
// The reader feeds the model as a SummaryLineSink; views learn of a refill once, when
// commit() ends it.
class SummaryLineModel : public QAbstractTableModel, public SummaryLineSink {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9;

    explicit SummaryLineModel(QObject *parent = nullptr);

    // SummaryLineSink: both start a refill when none is open.
    void clear() override;
    void addLine(const QString &line) override;
    // Ends an open refill and tells the views; does nothing when none is open.
    void commit();

    const QStringList &lines() const { return m_lines; }
    QString line(int row) const { return m_lines.value(row); }

    void setHeaders(const QStringList &headers);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void beginRefill();

    QStringList m_lines;
    QStringList m_headers;
    bool m_refilling = false;
};
