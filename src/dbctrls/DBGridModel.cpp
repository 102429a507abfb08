/*
 * Serves a data source's table to a view cell by cell, reading each value from the table when
 * asked instead of keeping copies of the rows. setDataSource and setColumns both rebuild the map
 * from grid columns to table column indexes inside a model reset. reload re-reads the row count
 * and the current row, while refreshCurrent repaints only the rows whose mark changed, as long as
 * the row count is unchanged. The vertical header shows text only on the table's current row,
 * chosen by the table's state, and setData writes only into that row.
 */
#include "dbctrls/DBGridModel.h"

#include "data/Table.h"
#include "dbctrls/DataSource.h"
#include "dbctrls/FieldLink.h"

namespace lianxia::dbctrls {

const QString DBGridModel::kCurrentMark = QStringLiteral("▶");
const QString DBGridModel::kEditMark = QStringLiteral("I");
const QString DBGridModel::kInsertMark = QStringLiteral("*");

DBGridModel::DBGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void DBGridModel::setDataSource(DataSource* source)
{
    m_source = source;
    reload();
}

data::Table* DBGridModel::table() const
{
    // A source that is not active gives null, so every reader below sees an empty model while the
    // table is closed.
    return m_source && m_source->isActive() ? m_source->table() : nullptr;
}

void DBGridModel::setColumns(std::vector<DBGridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    // Done inside the reset so the view never reads cells through an index map sized for the old
    // columns.
    updateTableColumns();
    endResetModel();
}

void DBGridModel::setTitle(int column, const QString& title)
{
    if (column < 0 || column >= columnCount())
        return;
    m_columns[static_cast<size_t>(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DBGridModel::reload()
{
    beginResetModel();
    const data::Table* t = table();
    m_rows = t ? t->recordCount() : 0;
    m_markedRow = t ? t->currentIndex() : -1;
    updateTableColumns();
    endResetModel();
}

void DBGridModel::refreshCurrent()
{
    const data::Table* t = table();
    // A new record count (an append, insert or delete) shifts row positions, so only a full reset
    // keeps the view in step.
    if (!t || t->recordCount() != m_rows) {
        reload();
        return;
    }
    const int current = t->currentIndex();
    // Repaints the mark of the row that was left; for example, a move from row 3 to row 7 repaints
    // header section 3, then header section 7 and every cell of row 7.
    if (m_markedRow >= 0 && m_markedRow < m_rows && m_markedRow != current)
        emit headerDataChanged(Qt::Vertical, m_markedRow, m_markedRow);
    m_markedRow = current;
    if (current >= 0 && current < m_rows && columnCount() > 0) {
        emit headerDataChanged(Qt::Vertical, current, current);
        emit dataChanged(index(current, 0), index(current, columnCount() - 1));
    }
}

void DBGridModel::updateTableColumns()
{
    const data::Table* t = table();
    m_tableColumns.clear();
    for (const DBGridColumn& column : m_columns)
        m_tableColumns.push_back(t ? t->columnIndex(column.column) : -1);
}

int DBGridModel::tableColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(m_tableColumns.size()) ? m_tableColumns[static_cast<size_t>(column)]
                                                                           : -1;
}

int DBGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const data::Table* t = table();
    if (!t || !index.isValid())
        return {};
    return displayText(t->valueAt(index.row(), tableColumn(index.column())));
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? m_columns[static_cast<size_t>(section)].title : QString();
    const data::Table* t = table();
    // Every other row gets an empty string, so one row at most carries a mark.
    if (!t || section != t->currentIndex())
        return QString();
    switch (t->state()) {
    case data::Table::State::Edit:
        return kEditMark;
    case data::Table::State::Insert:
        return kInsertMark;
    default:
        return kCurrentMark;
    }
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (tableColumn(index.column()) >= 0)
        result |= Qt::ItemIsEditable;
    return result;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    data::Table* t = table();
    const int column = tableColumn(index.column());
    // Refused with false for any row but the table's current one, and for a column with no table
    // column.
    if (role != Qt::EditRole || !t || column < 0 || index.row() != t->currentIndex())
        return false;
    // The row is put into edit state before the value is set; nothing here catches a failure of
    // either call.
    m_source->edit();
    t->setValue(m_columns[static_cast<size_t>(index.column())].column, value);
    return true;
}

} // namespace lianxia::dbctrls
