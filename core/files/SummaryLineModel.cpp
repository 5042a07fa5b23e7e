/*
 * Presents stored text lines as a table; clear() or addLine() opens one model reset, which spans
 * all further calls until commit() closes it.
 */
#include "core/files/SummaryLineModel.h"

SummaryLineModel::SummaryLineModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SummaryLineModel::beginRefill()
{
    if (m_refilling)
        return;
    m_refilling = true;
    beginResetModel();
}

void SummaryLineModel::clear()
{
    beginRefill();
    m_lines.clear();
}

void SummaryLineModel::addLine(const QString &line)
{
    // Without a clear() first, the line joins those already stored.
    beginRefill();
    m_lines.append(line);
}

void SummaryLineModel::commit()
{
    if (!m_refilling)
        return;
    // Must be reset before endResetModel(): views call rowCount() from there and would still get
    // 0.
    m_refilling = false;
    endResetModel();
}

void SummaryLineModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int SummaryLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_refilling ? 0 : int(m_lines.size());
}

int SummaryLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SummaryLineModel::data(const QModelIndex &index, int role) const
{
    // checkIndex() relies on rowCount(), so during a refill every index is turned away before
    // m_lines is read.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // For "7;x;y", column 1 gives "x" and column 5 an empty string.
    const QString &text = m_lines.at(index.row());
    // The ninth column holds all that follows the eighth ";".
    const QString cell = index.column() < ColumnCount - 1
        ? text.section(u';', index.column(), index.column())
        : text.section(u';', ColumnCount - 1);
    return cell;
}

QVariant SummaryLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A section without a stored header gives an empty string.
    return m_headers.value(section);
}
