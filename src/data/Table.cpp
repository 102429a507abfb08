// The table component: opening, the cursor, the columns of the current row, observers.

#include "data/Table.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/Statement.h"
#include "data/TableSupport.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cassert>
#include <numeric>

namespace lianxia::data {

using namespace detail;

// Registers with the connection so that connectionDestroyed can reach this table later.
Table::Table(Connection& connection, QString tableName)
    : m_connection(&connection)
    , m_tableName(std::move(tableName))
{
    m_connection->attach(this);
}

Table::~Table()
{
    if (m_connection)
        m_connection->detach(this);
    // The list is copied and emptied before anyone is told, so an observer that removes itself
    // during tableDestroyed changes nothing being walked.
    const std::vector<TableObserver*> observers = m_observers;
    m_observers.clear();
    for (TableObserver* observer : observers)
        observer->tableDestroyed();
}

void Table::connectionDestroyed()
{
    // Closing first drops the cached rows; with no connection left, a later open throws.
    close();
    m_connection = nullptr;
}

// ---- opening and closing ----------------------------------------------------------------------

void Table::open()
{
    // Opening an open table does nothing, so seeing the file's current rows again needs close
    // first.
    if (isOpen())
        return;
    if (!m_connection)
        throw DataError(QStringLiteral("数据文件没有打开"));
    sqlite3* db = m_connection->handle();

    std::vector<Column> columns;
    QString key;
    {
        Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_tableName)));
        while (info.step()) {
            const QString name = info.text(1);
            const QString declared = info.text(2);
            // An INTEGER primary key becomes the row key: it is kept apart and is not one of
            // m_columns, so value() cannot read it. For the 分组 table, id becomes the key and fz
            // and 分组 become the columns.
            if (info.int64(5) == 1 && declared.compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0)
                key = name;
            else
                columns.push_back({ name, columnTypeOf(declared) });
        }
    }
    if (columns.empty() && key.isEmpty())
        throw DataError(QStringLiteral("数据文件中没有表“%1”").arg(m_tableName));
    if (key.isEmpty())
        key = QStringLiteral("rowid");

    QStringList selected { quoted(key) };
    for (const Column& column : columns)
        selected << quoted(column.name);

    std::vector<QVariant> cells;
    std::vector<qint64> keys;
    {
        // Counting first lets both vectors be sized once: a table of 100 rows and 3 columns
        // reserves 100 keys and 300 cells.
        Statement count(db, QStringLiteral("SELECT count(*) FROM %1").arg(quoted(m_tableName)));
        if (count.step()) {
            const auto rows = static_cast<size_t>(count.int64(0));
            keys.reserve(rows);
            cells.reserve(rows * columns.size());
        }
    }
    {
        // The key is selected first and rows come back in key order, so cell c of a row is result
        // column c+1.
        Statement select(db,
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                .arg(selected.join(QLatin1Char(',')), quoted(m_tableName), quoted(key)));
        const int width = static_cast<int>(columns.size());
        while (select.step()) {
            keys.push_back(select.int64(0));
            // Cells are stored flat, row by row: row r, column c sits at r × width + c.
            for (int c = 0; c < width; ++c) {
                QVariant v = select.value(c + 1);
                // Booleans are stored as integers and become bool here; NULL stays an invalid
                // QVariant.
                if (columns[static_cast<size_t>(c)].type == ColumnType::Boolean && v.isValid())
                    v = QVariant(v.toLongLong() != 0);
                cells.push_back(std::move(v));
            }
        }
    }

    // Members change only after every read has succeeded, so a failed read leaves the table closed
    // as it was.
    m_columns = std::move(columns);
    m_keyColumn = key;
    m_cells = std::move(cells);
    m_keys = std::move(keys);
    m_sortKeys.assign(m_columns.size(), {});
    m_state = State::Browse;

    // The kept index field names become the sort text again; then the filter applies.
    try {
        // Index field names are kept separated by ';' and the sort text by ',': "网站;id" becomes
        // "网站,id".
        m_sortText = QString(m_indexFieldNames).replace(QLatin1Char(';'), QLatin1Char(','));
        const auto sort = compileSort(parseSortText(m_sortText));
        rebuildView(compile(m_filter), sort);
    } catch (...) {
        // A bad sort or filter closes the table again, so it is never left half open.
        close();
        throw;
    }
    setCursor(0);
    assertInvariants();
    // ActiveChanged goes out before DataSetChanged, here, in rereadBooleanColumn and in close.
    notify(TableEvent::ActiveChanged);
    notify(TableEvent::DataSetChanged);
}

// Refreshes only one boolean column from the file and keeps every other cached cell; rows added to
// the file since opening are not picked up.
void Table::rereadBooleanColumn(const QString& column)
{
    requireActive();
    const int index = requireColumn(column);
    if (m_columns[static_cast<size_t>(index)].type != ColumnType::Boolean)
        throw DataError(QStringLiteral("“%1”不是逻辑型的列").arg(column));
    // Read before anything changes, so a failure leaves the component as it was.
    QHash<qint64, int> rowOfKey;
    rowOfKey.reserve(static_cast<qsizetype>(m_keys.size()));
    for (size_t row = 0; row < m_keys.size(); ++row) {
        // Rows whose key is 0 are left out of the map, so the file can never mark them true.
        if (m_keys[row] != 0)
            rowOfKey.insert(m_keys[row], static_cast<int>(row));
    }
    std::vector<int> trueRows;
    // The WHERE clause keeps only rows whose value is nonzero, and only their keys are read.
    Statement select(m_connection->handle(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(quoted(m_keyColumn), quoted(m_tableName), quoted(column)));
    while (select.step()) {
        const auto found = rowOfKey.constFind(select.int64(0));
        if (found != rowOfKey.constEnd())
            trueRows.push_back(found.value());
    }
    const auto sort
        = compileSort(parseSortText(QString(m_indexFieldNames).replace(QLatin1Char(';'), QLatin1Char(','))));
    const CompiledFilter filter = compile(m_filter);

    // Closing drops a pending edit; the rows that are no longer true were cleared by the file.
    m_buffer.clear();
    m_changedColumns.clear();
    m_modified = false;
    m_state = State::Browse;
    // Every true cell turns false, then the rows the file reported turn true; NULL cells stay NULL
    // unless the file returned them.
    for (size_t row = 0; row < m_keys.size(); ++row) {
        QVariant& cell = m_cells[row * m_columns.size() + static_cast<size_t>(index)];
        if (!isNull(cell) && cell.toBool())
            cell = QVariant(false);
    }
    for (int row : trueRows)
        m_cells[static_cast<size_t>(row) * m_columns.size() + static_cast<size_t>(index)] = QVariant(true);
    m_sortText = QString(m_indexFieldNames).replace(QLatin1Char(';'), QLatin1Char(','));
    rebuildView(filter, sort);
    setCursor(0);
    assertInvariants();
    notify(TableEvent::ActiveChanged);
    notify(TableEvent::DataSetChanged);
}

void Table::close()
{
    if (m_state == State::Inactive)
        return;
    m_state = State::Inactive;
    m_cells.clear();
    m_cells.shrink_to_fit();
    m_sortKeys.clear();
    m_keys.clear();
    m_keys.shrink_to_fit();
    m_view.clear();
    m_view.shrink_to_fit();
    m_buffer.clear();
    m_changedColumns.clear();
    m_modified = false;
    // m_filter and m_indexFieldNames are left as they are, so the next open applies the same
    // filter and order.
    m_pos = 0;
    m_eof = m_bof = true;
    notify(TableEvent::ActiveChanged);
    notify(TableEvent::DataSetChanged);
}

void Table::requireActive() const
{
    if (m_state == State::Inactive)
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---- cursor -----------------------------------------------------------------------------------

void Table::setCursor(int pos)
{
    const int size = static_cast<int>(m_view.size());
    // Clamps into the view: with 5 rows, 9 gives 4 and -1 gives 0; an empty view puts the cursor
    // at 0 with both ends set.
    m_pos = size == 0 ? 0 : std::clamp(pos, 0, size - 1);
    m_eof = m_bof = size == 0;
}

void Table::first()
{
    requireActive();
    checkBrowseMode();
    // Checked again after checkBrowseMode, so a table that is no longer active by then still
    // throws rather than moving.
    requireActive();
    setCursor(0);
    // bof is set even when there are rows, because the cursor is on the first one; last sets eof
    // the same way.
    m_bof = true;
    notify(TableEvent::Scrolled);
}

void Table::last()
{
    requireActive();
    checkBrowseMode();
    requireActive();
    setCursor(static_cast<int>(m_view.size()) - 1);
    m_eof = true;
    notify(TableEvent::Scrolled);
}

void Table::next()
{
    moveBy(1);
}

void Table::prior()
{
    moveBy(-1);
}

void Table::moveBy(int distance)
{
    requireActive();
    checkBrowseMode();
    requireActive();
    if (distance == 0)
        return;
    const int size = static_cast<int>(m_view.size());
    if (size == 0) {
        m_eof = m_bof = true;
        return;
    }
    // Computed in 64 bits so that a large distance cannot overflow int.
    const qint64 target = qint64(m_pos) + distance;
    const int before = m_pos;
    if (distance > 0) {
        m_bof = false;
        // Moving past the end sets eof and stays on the last row: with 3 rows at position 2, next
        // gives target 3, eof true, position 2, and no Scrolled event.
        m_eof = target > size - 1;
        m_pos = static_cast<int>(std::min<qint64>(target, size - 1));
    } else {
        m_eof = false;
        m_bof = target < 0;
        m_pos = static_cast<int>(std::max<qint64>(target, 0));
    }
    if (m_pos != before)
        notify(TableEvent::Scrolled);
}

void Table::setRecNo(int recNo)
{
    requireActive();
    checkBrowseMode();
    requireActive();
    const int before = m_pos;
    // recNo is 1-based, and numbers out of range clamp, so 0 goes to the first row.
    setCursor(recNo - 1);
    if (!m_view.empty()) {
        m_eof = m_bof = false;
    }
    if (m_pos != before)
        notify(TableEvent::Scrolled);
}

bool Table::locate(const QString& column, const QVariant& value)
{
    requireActive();
    const int index = requireColumn(column);
    checkBrowseMode();
    requireActive();
    // Boolean and integer columns compare as numbers, so a value numberOf cannot read matches
    // nothing; text columns compare as exact, case-sensitive strings.
    const bool numeric = m_columns[static_cast<size_t>(index)].type != ColumnType::Text;
    const auto wantedNumber = numberOf(value);
    const QString wantedText = value.toString();
    // The scan runs in view order, so the first matching visible row wins; with no match the
    // cursor stays put.
    for (size_t i = 0; i < m_view.size(); ++i) {
        const QVariant& cell = rowData(m_view[i])[index];
        // NULL never matches, so locating a NULL value always returns false.
        if (isNull(cell) || isNull(value))
            continue;
        const bool equal = numeric ? (wantedNumber && numberOf(cell) == wantedNumber) : cell.toString() == wantedText;
        if (!equal)
            continue;
        const int before = m_pos;
        m_pos = static_cast<int>(i);
        m_eof = m_bof = false;
        if (m_pos != before)
            notify(TableEvent::Scrolled);
        return true;
    }
    return false;
}

int Table::recNo() const
{
    // During an insert the new row has no number yet, so -1 is reported.
    if (m_state == State::Inactive || m_state == State::Insert || m_view.empty())
        return -1;
    return m_pos + 1;
}

int Table::recordCount() const
{
    // A row being inserted is counted even though it is not in m_view yet.
    return static_cast<int>(m_view.size()) + (m_state == State::Insert ? 1 : 0);
}

// ---- columns ----------------------------------------------------------------------------------

int Table::columnIndex(const QString& name) const
{
    // Names match exactly; the row key is not a column here, so its name gives -1.
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int Table::requireColumn(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0)
        throw DataError(QStringLiteral("数据表“%1”中没有“%2”这一列").arg(m_tableName, name));
    return index;
}

QVariant Table::valueAt(int row, int column) const
{
    if (m_state == State::Inactive || row < 0 || row >= recordCount() || column < 0
        || column >= static_cast<int>(m_columns.size()))
        return {};
    // While editing, the row under the cursor is read from the edit buffer.
    if (isEditing() && row == m_pos)
        return m_buffer[static_cast<size_t>(column)];
    // While inserting, the new row sits at m_pos and later rows shift down by one: with 5 rows in
    // the view and the insert at 2, row 2 is the buffer, row 3 reads view row 2 and row 5 reads
    // view row 4.
    const int viewRow = m_state == State::Insert && row > m_pos ? row - 1 : row;
    return rowData(m_view[static_cast<size_t>(viewRow)])[column];
}

QVariant Table::value(const QString& column) const
{
    // A closed table yields NULL without checking the column name; an open one throws for an
    // unknown name.
    if (m_state == State::Inactive)
        return {};
    const int index = requireColumn(column);
    if (m_state == State::Browse && m_view.empty())
        return {};
    return valueAt(m_pos, index);
}

QString Table::asString(const QString& column) const
{
    const QVariant v = value(column);
    if (isNull(v))
        return {};
    // Booleans read as True or False, matching what convert stores into text columns.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

int Table::asInteger(const QString& column) const
{
    // NULL, or a value numberOf cannot read, gives 0; the result is narrowed to int.
    return static_cast<int>(numberOf(value(column)).value_or(0));
}

bool Table::asBoolean(const QString& column) const
{
    const QVariant v = value(column);
    if (isNull(v))
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Only "true" in any case or "1" counts, after trimming; "yes" reads as false.
        return s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || s == QStringLiteral("1");
    }
    return v.toLongLong() != 0;
}

QVariant Table::convert(int column, const QVariant& value) const
{
    if (isNull(value))
        return {};
    switch (m_columns[static_cast<size_t>(column)].type) {
    // For an Integer column, bool becomes 0 or 1, blank text becomes NULL, " 42 " becomes 42, and
    // "4x" throws.
    case ColumnType::Integer: {
        if (value.typeId() == QMetaType::Bool)
            return QVariant(qlonglong(value.toBool() ? 1 : 0));
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                return {};
            bool ok = false;
            const qlonglong n = text.toLongLong(&ok);
            if (!ok)
                throw DataError(QStringLiteral("“%1”不是有效的整数").arg(value.toString()));
            return QVariant(n);
        }
        return QVariant(value.toLongLong());
    }
    // For a Boolean column, text true/1 and false/0 are taken in any case, blank text becomes
    // NULL, and anything else such as "yes" throws.
    case ColumnType::Boolean: {
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                return {};
            if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("1"))
                return QVariant(true);
            if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("0"))
                return QVariant(false);
            throw DataError(QStringLiteral("“%1”不是有效的逻辑值").arg(value.toString()));
        }
        return QVariant(value.toBool());
    }
    case ColumnType::Text:
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        return QVariant(value.toString());
    }
    return value;
}

void Table::setValue(const QString& column, const QVariant& value)
{
    if (!isEditing())
        throw DataError(kNotEditing);
    const int index = requireColumn(column);
    // The value is converted before anything is stored, so one that cannot be converted throws and
    // leaves the buffer and the changed set as they were.
    m_buffer[static_cast<size_t>(index)] = convert(index, value);
    m_changedColumns.insert(index);
    m_modified = true;
    notify(TableEvent::RecordChanged);
}

// ---- observers --------------------------------------------------------------------------------

void Table::addObserver(TableObserver* observer)
{
    // Adding an observer twice keeps one entry, so it hears each event only once.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Table::removeObserver(TableObserver* observer)
{
    std::erase(m_observers, observer);
}

void Table::notify(TableEvent event)
{
    // Observers may come and go while they are told; each one still registered hears it once.
    const std::vector<TableObserver*> observers = m_observers;
    for (TableObserver* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->tableEvent(event);
    }
}

// Checked only in builds without NDEBUG; open and rereadBooleanColumn call it after rebuilding the
// view.
void Table::assertInvariants() const
{
    const int size = static_cast<int>(m_view.size());
    switch (m_state) {
    case State::Inactive:
        assert(m_view.empty() && m_buffer.empty());
        break;
    case State::Browse:
        assert(m_buffer.empty() && !m_modified);
        assert(size == 0 ? m_pos == 0 : (m_pos >= 0 && m_pos < size));
        break;
    case State::Edit:
        assert(m_buffer.size() == m_columns.size() && m_pos >= 0 && m_pos < size);
        break;
    case State::Insert:
        assert(m_buffer.size() == m_columns.size() && m_pos >= 0 && m_pos <= size);
        break;
    }
    // While open, this requires exactly one cell per column for each key.
    assert(m_cells.size() == m_keys.size() * m_columns.size() || m_state == State::Inactive);
}

} // namespace lianxia::data
