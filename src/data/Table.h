#pragma once

#include "data/Filter.h"
#include "data/SortSpec.h"

#include <QCollatorSortKey>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace lianxia::data {

class Connection;

enum class ColumnType { Integer, Text, Boolean };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
};

// What a table component tells the data sources bound to it.
enum class TableEvent {
    ActiveChanged, // opened or closed
    DataSetChanged, // the rows of the view changed as a whole (filter, sort, post, delete, insert, cancel)
    Scrolled, // another row became current, the view unchanged
    RecordChanged, // a column of the current row was set
    StateChanged, // browse, edit or insert
    UpdateRecord, // a post is coming: bound controls write what they show into the row now
};

class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void tableEvent(TableEvent event) = 0;
    // The table is going away; forget it.
    virtual void tableDestroyed() { }
};

// A table component on one table of the data file, with a client-side static cursor: open()
// reads every row into memory and the component works on that copy; post() and remove() write
// through to the file at once. Changes made by other components or by SQL show after a reopen.
//
// States, and the calls that move between them:
//
//              open()                 edit() on a row
//   Inactive ---------> Browse ------------------------> Edit
//      ^                 |  ^ <------------------------  |
//      |                 |  |   post() / cancel()        |
//      |   close()       |  |                            |
//      +-----------------+  |   post() / cancel() /      |
//      (from any state)     |   remove()                 |
//                           +---------------------- Insert <-- insert(), append(), edit() on an empty view
//
//   Inactive: no rows, no current row.
//   Browse:   the view (filter and sort applied) and a cursor into it; rows are as stored.
//   Edit:     m_buffer holds the current row's values being changed; the view is unchanged.
//   Insert:   m_buffer holds a new row shown at the cursor; it is not in the file until post().
//
// Any move, a new filter or sort first leaves Edit or Insert: a changed row is posted, an
// unchanged one is dropped. After a successful post the after-post handler runs in Browse
// state; it may close and reopen this very table.
class Table {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table(Connection& connection, QString tableName);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const QString& tableName() const { return m_tableName; }
    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Inactive; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    // True while a column of the pending row has been set since edit() or insert().
    bool isModified() const { return m_modified; }

    void open();
    void close();
    // As close() and open(), for a boolean column that statements on the file have just rewritten
    // while nothing else changed: only the rows where the column is true are read again (through
    // an index, when the file has one), not the whole table.
    void rereadBooleanColumn(const QString& column);

    // Cursor. Row numbers count from 1; -1 when the view is empty or a new row is being inserted.
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    // Makes the given 1-based row of the view current (clamped to the view).
    void setRecNo(int recNo);
    // Makes the first row of the view whose column equals value current (numbers compared as
    // numbers, texts exactly). False, and the cursor unchanged, when no row does.
    bool locate(const QString& column, const QVariant& value);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const;
    // Rows of the filtered view, a new row being inserted included.
    int recordCount() const;

    // Columns of the current row by name. With no current row: the empty text, 0 or false.
    const std::vector<Column>& columns() const { return m_columns; }
    int columnIndex(const QString& name) const; // -1 when unknown
    QVariant value(const QString& column) const;
    QString asString(const QString& column) const;
    int asInteger(const QString& column) const;
    bool asBoolean(const QString& column) const;
    // Only in Edit or Insert state; converts the value to the column's type. Empty text in an
    // integer column stores NULL.
    void setValue(const QString& column, const QVariant& value);

    // Any row of the view (0-based), the row being inserted included; used by the grid.
    QVariant valueAt(int row, int column) const;
    int currentIndex() const { return m_state == State::Inactive ? -1 : m_pos; }

    void edit();
    void insert(); // a new row before the current one
    void append(); // a new row after the last one
    void post();
    void cancel();
    void remove();
    // Posts a changed pending row, drops an unchanged one.
    void checkBrowseMode();

    const Filter& filter() const { return m_filter; }
    void setFilter(const Filter& filter);

    const QString& sortText() const { return m_sortText; }
    void setSortText(const QString& text);
    // The sort as index field names (";" between keys). Reading them while open keeps the value,
    // and a reopen applies the value kept last.
    QString indexFieldNames() const;
    void setIndexFieldNames(const QString& names);

    void setAfterPost(std::function<void()> handler) { m_afterPost = std::move(handler); }
    // Runs as each new row begins, in Insert state; values it sets are stored with the row but do
    // not count as a change, so an otherwise untouched new row is still dropped.
    void setOnNewRecord(std::function<void()> handler) { m_onNewRecord = std::move(handler); }

    void addObserver(TableObserver* observer);
    void removeObserver(TableObserver* observer);

private:
    friend class Connection;
    void connectionDestroyed();

    struct CompiledFilter;
    int requireColumn(const QString& name) const;
    CompiledFilter compile(const Filter& filter) const;
    bool matches(const CompiledFilter& filter, int row) const;
    std::vector<std::pair<int, bool>> compileSort(const std::vector<SortKey>& keys) const;
    void rebuildView(const CompiledFilter& filter, const std::vector<std::pair<int, bool>>& sort);
    void sortView(const std::vector<std::pair<int, bool>>& sort);
    void requireActive() const;
    void beginInsert(int position);
    void writeRow();
    void notify(TableEvent event);
    void setCursor(int pos);
    const QVariant* rowData(int storageRow) const
    {
        return &m_cells[static_cast<size_t>(storageRow) * m_columns.size()];
    }
    QVariant convert(int column, const QVariant& value) const;
    void assertInvariants() const;

    Connection* m_connection;
    QString m_tableName;
    State m_state = State::Inactive;

    std::vector<Column> m_columns;
    QString m_keyColumn;
    // Storage: every row read at open or posted since, in table order; deleted rows keep their
    // slot (m_keys[i] == 0) so that indices into the storage stay valid.
    std::vector<QVariant> m_cells;
    std::vector<qint64> m_keys;
    // Collation keys of text columns by storage row, made when a sort first needs them.
    std::vector<std::vector<std::optional<QCollatorSortKey>>> m_sortKeys;

    // The view: storage rows in filter and sort order, and the cursor into it.
    std::vector<int> m_view;
    int m_pos = 0;
    bool m_eof = true;
    bool m_bof = true;

    std::vector<QVariant> m_buffer;
    std::set<int> m_changedColumns;
    bool m_modified = false;

    Filter m_filter;
    QString m_sortText;
    mutable QString m_indexFieldNames;

    std::function<void()> m_afterPost;
    std::function<void()> m_onNewRecord;
    std::vector<TableObserver*> m_observers;
};

} // namespace lianxia::data
