#pragma once

#include "data/Table.h"
#include "dbctrls/DBGridModel.h"

#include <QTableView>
#include <vector>

class QLineEdit;

namespace lianxia::dbctrls {

class DataSource;
class GridCellDelegate;

// A grid over a data source's view, edited in place.
//
// The table's current row and the grid's current row are one: a click or a key moves the table,
// and a move of the table moves the grid. Typing opens the cell's editor and puts the row into
// edit state; the editor's text is written into the row when the user leaves the cell or the row,
// and before any post. Keys: Insert inserts a row before the current one; Down (and Tab) on the
// last row appends one unless that row is an untouched new row; Ctrl+Delete asks and deletes;
// Escape drops an open cell editor's text, or else cancels the row's edit.
//
// When the focus leaves the grid for another control of its window, the grid writes its editor's
// text into the row (a new row the user never changed is dropped instead) and then emits exited().
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    DataSource* dataSource() const { return m_model->dataSource(); }
    void setDataSource(DataSource* source);

    void setColumns(std::vector<DBGridColumn> columns);
    int columnCount() const { return m_model->columnCount(); }
    QString columnName(int column) const;
    QString title(int column) const;
    void setTitle(int column, const QString& title);
    // The column titles have a font of their own; setFont() sets the cells' font.
    void setTitleFont(const QFont& font);

    int currentColumn() const { return m_column; }
    // Makes a column current in the current row, without opening an editor.
    void setCurrentColumn(int column);
    // The open cell editor, or null.
    QLineEdit* cellEditor() const;

signals:
    // The focus went to another control of the window; the grid has written its editor first.
    void exited();
    // A left click on a column title.
    void titleClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;

private:
    data::Table* table() const { return m_model->table(); }
    void tableChanged(data::TableEvent event);
    void syncCurrent();
    void moveTableTo(int row);
    QModelIndex nextRow(int column);
    bool isUntouchedNewRow() const;
    void startRowEdit();
    void writeEditor();
    void closeCellEditor();
    void deleteCurrentRow();
    void focusMoved(QWidget* old, QWidget* now);
    void leave();
    void updateRowHeight();

    DBGridModel* m_model;
    GridCellDelegate* m_delegate;
    int m_column = 0; // the current column, kept while the rows are re-read
    bool m_syncing = false;
};

} // namespace lianxia::dbctrls
