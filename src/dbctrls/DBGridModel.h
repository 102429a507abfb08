#pragma once

#include "dbctrls/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

namespace lianxia::dbctrls {

// One column of a DBGrid: the table column it shows, its title and its width in pixels.
struct DBGridColumn {
    QString column;
    QString title;
    int width = 64;
};

// The rows of a data source's view (a row being inserted included) as an item model, read
// straight from the table component, so a view of 100,000 rows costs only the rows on screen.
// The vertical header is the row indicator: it marks the current row, and whether that row is
// being edited or inserted.
class DBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static const QString kCurrentMark;
    static const QString kEditMark;
    static const QString kInsertMark;

    explicit DBGridModel(QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    // The bound table while it is open, else null.
    data::Table* table() const;

    const std::vector<DBGridColumn>& columns() const { return m_columns; }
    void setColumns(std::vector<DBGridColumn> columns);
    void setTitle(int column, const QString& title);

    // Re-reads everything after the view changed as a whole.
    void reload();
    // Repaints the current row and the indicator after a move or a change of state.
    void refreshCurrent();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Puts the row into edit state and writes the text into the column; errors pass through.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    int tableColumn(int column) const;
    void updateTableColumns();

    QPointer<DataSource> m_source;
    std::vector<DBGridColumn> m_columns;
    std::vector<int> m_tableColumns; // per grid column, the table's column index or -1
    int m_rows = 0;
    int m_markedRow = -1; // the row whose indicator was last painted
};

} // namespace lianxia::dbctrls
