// The table component: edit, insert, post, cancel and delete, each written to the file at once.

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/Statement.h"
#include "data/Table.h"
#include "data/TableSupport.h"

#include <QStringList>
#include <algorithm>
#include <cassert>
#include <numeric>

namespace lianxia::data {

using namespace detail;

// ---- editing ----------------------------------------------------------------------------------

void Table::edit()
{
    requireActive();
    if (isEditing())
        return;
    // An empty view has no row to copy, so edit() starts a new row at position 0 instead and the
    // table goes to Insert state.
    if (m_view.empty()) {
        beginInsert(0);
        return;
    }
    // The buffer is a copy of the current row; the stored cells stay as they were until post()
    // moves the changed columns back, so cancel() only has to drop the buffer.
    const QVariant* row = rowData(m_view[static_cast<size_t>(m_pos)]);
    m_buffer.assign(row, row + m_columns.size());
    m_changedColumns.clear();
    m_modified = false;
    m_state = State::Edit;
    assertInvariants();
    notify(TableEvent::StateChanged);
}

void Table::insert()
{
    requireActive();
    checkBrowseMode();
    // checkBrowseMode() may post, and the after-post handler may close the table, so the table is
    // checked again before the new row begins.
    requireActive();
    // The new row takes the current row's index and pushes that row down by one; on an empty view
    // it goes at 0.
    beginInsert(m_view.empty() ? 0 : m_pos);
}

void Table::append()
{
    requireActive();
    checkBrowseMode();
    requireActive();
    // An index equal to the view size puts the row after the last one; with 5 rows m_pos becomes
    // 5, and post() inserts at m_view.begin() + 5.
    beginInsert(static_cast<int>(m_view.size()));
}

void Table::beginInsert(int position)
{
    m_buffer.assign(m_columns.size(), QVariant());
    m_changedColumns.clear();
    m_modified = false;
    m_pos = position;
    // The new row counts as the current row, so neither end flag is set.
    m_eof = m_bof = false;
    m_state = State::Insert;
    if (m_onNewRecord) {
        try {
            m_onNewRecord();
        } catch (...) {
            // If the handler throws, the table goes back to Browse with no pending row before the
            // exception is rethrown.
            m_buffer.clear();
            m_changedColumns.clear();
            m_state = State::Browse;
            setCursor(m_pos);
            throw;
        }
        // Values the handler set do not count as a change, so an untouched new row is still
        // dropped; m_changedColumns is kept, so any columns it lists are still written if the row
        // is posted.
        m_modified = false;
    }
    assertInvariants();
    notify(TableEvent::DataSetChanged);
    notify(TableEvent::StateChanged);
}

void Table::writeRow()
{
    sqlite3* db = m_connection ? m_connection->handle() : nullptr;
    if (!db)
        throw DataError(QStringLiteral("数据文件没有打开"));
    QStringList names;
    // std::set yields the changed columns in ascending order; the loop that binds values walks the
    // same set, so each name lines up with its value.
    for (int column : m_changedColumns)
        names << quoted(m_columns[static_cast<size_t>(column)].name);

    if (m_state == State::Insert) {
        QString sql;
        // A new row with no changed column is still inserted, and each column takes its default.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_tableName));
        } else {
            QStringList marks;
            for (qsizetype i = 1; i <= names.size(); ++i)
                marks << QStringLiteral("?%1").arg(i);
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(m_tableName), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        Statement statement(db, sql);
        int position = 1;
        for (int column : m_changedColumns)
            statement.bind(position++, m_buffer[static_cast<size_t>(column)]);
        statement.run();
        return;
    }

    if (names.isEmpty())
        return;
    QStringList assignments;
    for (qsizetype i = 0; i < names.size(); ++i)
        assignments << QStringLiteral("%1=?%2").arg(names.at(i)).arg(i + 1);
    Statement statement(db,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3=?%4")
            .arg(quoted(m_tableName), assignments.join(QLatin1Char(',')), quoted(m_keyColumn))
            .arg(names.size() + 1));
    int position = 1;
    for (int column : m_changedColumns)
        statement.bind(position++, m_buffer[static_cast<size_t>(column)]);
    statement.bind(position, QVariant(m_keys[static_cast<size_t>(m_view[static_cast<size_t>(m_pos)])]));
    statement.run();
    // Zero changed rows means no row in the file has this key any more; the exception leaves the
    // table in Edit with its buffer.
    if (sqlite3_changes(db) == 0)
        throw DataError(QStringLiteral("要保存的记录在数据文件中已不存在，可能已被删除"));
}

void Table::post()
{
    if (!isEditing())
        throw DataError(kNotEditing);
    notify(TableEvent::UpdateRecord);
    // The UpdateRecord handlers may already have left editing, so the state is checked again
    // before anything is written.
    if (!isEditing())
        throw DataError(kNotEditing);
    writeRow();

    if (m_state == State::Insert) {
        const int storageRow = static_cast<int>(m_keys.size());
        m_keys.push_back(sqlite3_last_insert_rowid(m_connection->handle()));
        // The buffer's values are appended in column order, so the new row's cells start at
        // storageRow times the column count.
        for (QVariant& v : m_buffer)
            m_cells.push_back(std::move(v));
        // The new row stays where it was shown, whatever the filter or sort would say, until the
        // view is rebuilt.
        m_view.insert(m_view.begin() + m_pos, storageRow);
    } else {
        const int storageRow = m_view[static_cast<size_t>(m_pos)];
        QVariant* row = &m_cells[static_cast<size_t>(storageRow) * m_columns.size()];
        for (int column : m_changedColumns) {
            row[column] = std::move(m_buffer[static_cast<size_t>(column)]);
            auto& keys = m_sortKeys[static_cast<size_t>(column)];
            // The text-key cache only reaches the rows a sort has needed so far; a stale key is
            // cleared so that the next sort computes it again.
            if (static_cast<size_t>(storageRow) < keys.size())
                keys[static_cast<size_t>(storageRow)].reset();
        }
    }

    m_buffer.clear();
    m_changedColumns.clear();
    m_modified = false;
    m_state = State::Browse;
    m_eof = m_bof = false;
    assertInvariants();
    notify(TableEvent::StateChanged);
    notify(TableEvent::DataSetChanged);
    // Last: the handler may close and reopen this table.
    if (m_afterPost)
        m_afterPost();
}

void Table::cancel()
{
    if (!isEditing())
        return;
    const bool wasInsert = m_state == State::Insert;
    m_buffer.clear();
    m_changedColumns.clear();
    m_modified = false;
    m_state = State::Browse;
    if (wasInsert)
        setCursor(m_pos);
    assertInvariants();
    notify(TableEvent::StateChanged);
    // Cancelling an edit only restores the current row's values, while cancelling an insert
    // removes a row from the view, so the two send different events.
    notify(wasInsert ? TableEvent::DataSetChanged : TableEvent::RecordChanged);
}

void Table::remove()
{
    requireActive();
    // A new row that was never posted is only dropped; nothing goes to the file.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_view.empty())
        throw DataError(QStringLiteral("没有可以删除的记录"));
    const int storageRow = m_view[static_cast<size_t>(m_pos)];
    m_connection->execute(QStringLiteral("DELETE FROM %1 WHERE %2=?1").arg(quoted(m_tableName), quoted(m_keyColumn)),
        { QVariant(m_keys[static_cast<size_t>(storageRow)]) });

    m_buffer.clear();
    m_changedColumns.clear();
    m_modified = false;
    m_state = State::Browse;
    // The slot is kept and marked with key 0, so rebuildView() skips it and the storage indices of
    // later rows stay valid.
    m_keys[static_cast<size_t>(storageRow)] = 0;
    QVariant* row = &m_cells[static_cast<size_t>(storageRow) * m_columns.size()];
    std::fill(row, row + m_columns.size(), QVariant());
    // After the erase, the row that followed takes the deleted row's index; deleting row 3 of 5
    // makes the former row 4 current.
    m_view.erase(m_view.begin() + m_pos);
    setCursor(m_pos);
    if (!m_view.empty())
        m_eof = m_bof = false;
    assertInvariants();
    notify(TableEvent::StateChanged);
    notify(TableEvent::DataSetChanged);
}

void Table::checkBrowseMode()
{
    if (!isEditing())
        return;
    // Bound controls first write what they show, so text that was typed but not yet stored counts
    // in m_modified.
    notify(TableEvent::UpdateRecord);
    if (m_modified)
        post();
    else
        cancel();
}

} // namespace lianxia::data
