#include "data/Table.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/Statement.h"
#include "data/TextMatch.h"

#include <QCollator>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cassert>
#include <numeric>

namespace lianxia::data {
namespace {

QString quoted(const QString& identifier)
{
    QString copy = identifier;
    return QLatin1Char('"') + copy.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

ColumnType columnTypeOf(const QString& declared)
{
    const QString upper = declared.toUpper();
    if (upper.contains(QStringLiteral("INT")))
        return ColumnType::Integer;
    if (upper.contains(QStringLiteral("BOOL")))
        return ColumnType::Boolean;
    return ColumnType::Text;
}

const QCollator& nameCollator()
{
    // Chinese by pinyin, Latin letters without regard to case, digits as numbers.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Chinese, QLocale::China));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

std::optional<qint64> numberOf(const QVariant& v)
{
    if (isNull(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return v.toLongLong();
}

const QString kNotEditing = QStringLiteral("Dataset not in edit or insert mode");

} // namespace

struct Table::CompiledFilter {
    Filter::Kind kind = Filter::Kind::None;
    int column = -1;
    qint64 number = 0;
    QString text; // NotEquals: the text as given
    std::optional<TextMatcher> matcher; // Contains
    std::vector<CompiledFilter> terms;
};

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
    const std::vector<TableObserver*> observers = m_observers;
    m_observers.clear();
    for (TableObserver* observer : observers)
        observer->tableDestroyed();
}

void Table::connectionDestroyed()
{
    close();
    m_connection = nullptr;
}

// ---- opening and closing ----------------------------------------------------------------------

void Table::open()
{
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
        Statement count(db, QStringLiteral("SELECT count(*) FROM %1").arg(quoted(m_tableName)));
        if (count.step()) {
            const auto rows = static_cast<size_t>(count.int64(0));
            keys.reserve(rows);
            cells.reserve(rows * columns.size());
        }
    }
    {
        Statement select(db,
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                .arg(selected.join(QLatin1Char(',')), quoted(m_tableName), quoted(key)));
        const int width = static_cast<int>(columns.size());
        while (select.step()) {
            keys.push_back(select.int64(0));
            for (int c = 0; c < width; ++c) {
                QVariant v = select.value(c + 1);
                if (columns[static_cast<size_t>(c)].type == ColumnType::Boolean && v.isValid())
                    v = QVariant(v.toLongLong() != 0);
                cells.push_back(std::move(v));
            }
        }
    }

    m_columns = std::move(columns);
    m_keyColumn = key;
    m_cells = std::move(cells);
    m_keys = std::move(keys);
    m_sortKeys.assign(m_columns.size(), {});
    m_state = State::Browse;

    // The kept index field names become the sort text again; then the filter applies.
    try {
        m_sortText = QString(m_indexFieldNames).replace(QLatin1Char(';'), QLatin1Char(','));
        const auto sort = compileSort(parseSortText(m_sortText));
        rebuildView(compile(m_filter), sort);
    } catch (...) {
        close();
        throw;
    }
    setCursor(0);
    assertInvariants();
    notify(TableEvent::ActiveChanged);
    notify(TableEvent::DataSetChanged);
}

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
        if (m_keys[row] != 0)
            rowOfKey.insert(m_keys[row], static_cast<int>(row));
    }
    std::vector<int> trueRows;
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
    m_pos = size == 0 ? 0 : std::clamp(pos, 0, size - 1);
    m_eof = m_bof = size == 0;
}

void Table::first()
{
    requireActive();
    checkBrowseMode();
    requireActive();
    setCursor(0);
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
    const qint64 target = qint64(m_pos) + distance;
    const int before = m_pos;
    if (distance > 0) {
        m_bof = false;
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
    const bool numeric = m_columns[static_cast<size_t>(index)].type != ColumnType::Text;
    const auto wantedNumber = numberOf(value);
    const QString wantedText = value.toString();
    for (size_t i = 0; i < m_view.size(); ++i) {
        const QVariant& cell = rowData(m_view[i])[index];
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
    if (m_state == State::Inactive || m_state == State::Insert || m_view.empty())
        return -1;
    return m_pos + 1;
}

int Table::recordCount() const
{
    return static_cast<int>(m_view.size()) + (m_state == State::Insert ? 1 : 0);
}

// ---- columns ----------------------------------------------------------------------------------

int Table::columnIndex(const QString& name) const
{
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
    if (isEditing() && row == m_pos)
        return m_buffer[static_cast<size_t>(column)];
    const int viewRow = m_state == State::Insert && row > m_pos ? row - 1 : row;
    return rowData(m_view[static_cast<size_t>(viewRow)])[column];
}

QVariant Table::value(const QString& column) const
{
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
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

int Table::asInteger(const QString& column) const
{
    return static_cast<int>(numberOf(value(column)).value_or(0));
}

bool Table::asBoolean(const QString& column) const
{
    const QVariant v = value(column);
    if (isNull(v))
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || s == QStringLiteral("1");
    }
    return v.toLongLong() != 0;
}

QVariant Table::convert(int column, const QVariant& value) const
{
    if (isNull(value))
        return {};
    switch (m_columns[static_cast<size_t>(column)].type) {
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
    m_buffer[static_cast<size_t>(index)] = convert(index, value);
    m_changedColumns.insert(index);
    m_modified = true;
    notify(TableEvent::RecordChanged);
}

// ---- editing ----------------------------------------------------------------------------------

void Table::edit()
{
    requireActive();
    if (isEditing())
        return;
    if (m_view.empty()) {
        beginInsert(0);
        return;
    }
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
    requireActive();
    beginInsert(m_view.empty() ? 0 : m_pos);
}

void Table::append()
{
    requireActive();
    checkBrowseMode();
    requireActive();
    beginInsert(static_cast<int>(m_view.size()));
}

void Table::beginInsert(int position)
{
    m_buffer.assign(m_columns.size(), QVariant());
    m_changedColumns.clear();
    m_modified = false;
    m_pos = position;
    m_eof = m_bof = false;
    m_state = State::Insert;
    if (m_onNewRecord) {
        try {
            m_onNewRecord();
        } catch (...) {
            m_buffer.clear();
            m_changedColumns.clear();
            m_state = State::Browse;
            setCursor(m_pos);
            throw;
        }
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
    for (int column : m_changedColumns)
        names << quoted(m_columns[static_cast<size_t>(column)].name);

    if (m_state == State::Insert) {
        QString sql;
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
    if (sqlite3_changes(db) == 0)
        throw DataError(QStringLiteral("要保存的记录在数据文件中已不存在，可能已被删除"));
}

void Table::post()
{
    if (!isEditing())
        throw DataError(kNotEditing);
    notify(TableEvent::UpdateRecord);
    if (!isEditing())
        throw DataError(kNotEditing);
    writeRow();

    if (m_state == State::Insert) {
        const int storageRow = static_cast<int>(m_keys.size());
        m_keys.push_back(sqlite3_last_insert_rowid(m_connection->handle()));
        for (QVariant& v : m_buffer)
            m_cells.push_back(std::move(v));
        m_view.insert(m_view.begin() + m_pos, storageRow);
    } else {
        const int storageRow = m_view[static_cast<size_t>(m_pos)];
        QVariant* row = &m_cells[static_cast<size_t>(storageRow) * m_columns.size()];
        for (int column : m_changedColumns) {
            row[column] = std::move(m_buffer[static_cast<size_t>(column)]);
            auto& keys = m_sortKeys[static_cast<size_t>(column)];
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
    notify(wasInsert ? TableEvent::DataSetChanged : TableEvent::RecordChanged);
}

void Table::remove()
{
    requireActive();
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
    m_keys[static_cast<size_t>(storageRow)] = 0;
    QVariant* row = &m_cells[static_cast<size_t>(storageRow) * m_columns.size()];
    std::fill(row, row + m_columns.size(), QVariant());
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
    notify(TableEvent::UpdateRecord);
    if (m_modified)
        post();
    else
        cancel();
}

// ---- filter and sort --------------------------------------------------------------------------

Table::CompiledFilter Table::compile(const Filter& filter) const
{
    CompiledFilter compiled;
    compiled.kind = filter.kind();
    switch (filter.kind()) {
    case Filter::Kind::None:
        break;
    case Filter::Kind::Equals:
        compiled.column = requireColumn(filter.column());
        compiled.number = filter.number();
        break;
    case Filter::Kind::Contains:
        compiled.column = requireColumn(filter.column());
        compiled.matcher.emplace(filter.text());
        break;
    case Filter::Kind::IsTrue:
        compiled.column = requireColumn(filter.column());
        break;
    case Filter::Kind::NotEquals:
        compiled.column = requireColumn(filter.column());
        compiled.text = filter.text();
        break;
    case Filter::Kind::All:
    case Filter::Kind::Any:
        for (const Filter& term : filter.terms())
            compiled.terms.push_back(compile(term));
        break;
    }
    return compiled;
}

bool Table::matches(const CompiledFilter& filter, int row) const
{
    // A NULL value satisfies no comparison, as in SQL.
    switch (filter.kind) {
    case Filter::Kind::None:
        return true;
    case Filter::Kind::Equals: {
        const auto n = numberOf(rowData(row)[filter.column]);
        return n && *n == filter.number;
    }
    case Filter::Kind::Contains: {
        const QVariant& v = rowData(row)[filter.column];
        if (isNull(v))
            return false;
        if (v.typeId() == QMetaType::QString)
            return filter.matcher->matches(*static_cast<const QString*>(v.constData()));
        return filter.matcher->matches(v.toString());
    }
    case Filter::Kind::IsTrue: {
        const QVariant& v = rowData(row)[filter.column];
        return !isNull(v) && v.toLongLong() != 0;
    }
    case Filter::Kind::NotEquals: {
        const QVariant& v = rowData(row)[filter.column];
        return !isNull(v) && v.toString() != filter.text;
    }
    case Filter::Kind::All:
        return std::all_of(filter.terms.begin(), filter.terms.end(), [&](const auto& t) { return matches(t, row); });
    case Filter::Kind::Any:
        return std::any_of(filter.terms.begin(), filter.terms.end(), [&](const auto& t) { return matches(t, row); });
    }
    return false;
}

std::vector<std::pair<int, bool>> Table::compileSort(const std::vector<SortKey>& keys) const
{
    std::vector<std::pair<int, bool>> compiled;
    for (const SortKey& key : keys)
        compiled.emplace_back(requireColumn(key.column), key.descending);
    return compiled;
}

void Table::rebuildView(const CompiledFilter& filter, const std::vector<std::pair<int, bool>>& sort)
{
    m_view.clear();
    const int rows = static_cast<int>(m_keys.size());
    for (int row = 0; row < rows; ++row) {
        if (m_keys[static_cast<size_t>(row)] != 0 && matches(filter, row))
            m_view.push_back(row);
    }
    sortView(sort);
}

void Table::sortView(const std::vector<std::pair<int, bool>>& sort)
{
    if (sort.empty()) {
        std::sort(m_view.begin(), m_view.end());
        return;
    }
    const size_t n = m_view.size();
    // Text keys are kept per row between sorts (a click on the title reverses the order without
    // computing them again); equal keys fall back to the table's order.
    struct KeyColumn {
        bool descending;
        const std::vector<std::optional<QCollatorSortKey>>* textKeys;
        std::vector<qint64> numbers;
        std::vector<bool> nulls;
    };
    std::vector<KeyColumn> keyColumns;
    for (const auto& [column, descending] : sort) {
        KeyColumn key { descending, nullptr, {}, {} };
        if (m_columns[static_cast<size_t>(column)].type == ColumnType::Text) {
            auto& cache = m_sortKeys[static_cast<size_t>(column)];
            cache.resize(m_keys.size());
            for (int row : m_view) {
                if (!cache[static_cast<size_t>(row)])
                    cache[static_cast<size_t>(row)].emplace(nameCollator().sortKey(rowData(row)[column].toString()));
            }
            key.textKeys = &cache;
        } else {
            key.numbers.reserve(n);
            key.nulls.reserve(n);
            for (int row : m_view) {
                const auto number = numberOf(rowData(row)[column]);
                key.nulls.push_back(!number);
                key.numbers.push_back(number.value_or(0));
            }
        }
        keyColumns.push_back(std::move(key));
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        for (const KeyColumn& key : keyColumns) {
            int cmp;
            if (key.textKeys) {
                const auto& keys = *key.textKeys;
                cmp = keys[static_cast<size_t>(m_view[static_cast<size_t>(a)])]->compare(
                    *keys[static_cast<size_t>(m_view[static_cast<size_t>(b)])]);
            } else {
                const bool nullA = key.nulls[static_cast<size_t>(a)];
                const bool nullB = key.nulls[static_cast<size_t>(b)];
                const qint64 x = key.numbers[static_cast<size_t>(a)];
                const qint64 y = key.numbers[static_cast<size_t>(b)];
                cmp = nullA != nullB ? (nullA ? -1 : 1) : (x < y ? -1 : (x > y ? 1 : 0));
            }
            if (cmp != 0)
                return key.descending ? cmp > 0 : cmp < 0;
        }
        return m_view[static_cast<size_t>(a)] < m_view[static_cast<size_t>(b)];
    });
    std::vector<int> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.push_back(m_view[static_cast<size_t>(i)]);
    m_view = std::move(sorted);
}

void Table::setFilter(const Filter& filter)
{
    if (filter == m_filter)
        return;
    if (!isOpen()) {
        m_filter = filter;
        return;
    }
    compile(filter); // an unknown column raises here, before anything changes
    checkBrowseMode();
    m_filter = filter;
    if (!isOpen())
        return;
    rebuildView(compile(filter), compileSort(parseSortText(m_sortText)));
    setCursor(0);
    assertInvariants();
    notify(TableEvent::DataSetChanged);
}

void Table::setSortText(const QString& text)
{
    const auto keys = parseSortText(text);
    if (!isOpen()) {
        m_sortText = text;
        return;
    }
    compileSort(keys);
    checkBrowseMode();
    m_sortText = text;
    if (!isOpen())
        return;
    const int current = m_view.empty() ? -1 : m_view[static_cast<size_t>(m_pos)];
    sortView(compileSort(keys));
    const auto found = std::find(m_view.begin(), m_view.end(), current);
    setCursor(found == m_view.end() ? 0 : static_cast<int>(found - m_view.begin()));
    if (!m_view.empty())
        m_eof = m_bof = false;
    assertInvariants();
    notify(TableEvent::DataSetChanged);
}

QString Table::indexFieldNames() const
{
    if (isOpen())
        m_indexFieldNames = QString(m_sortText).replace(QLatin1Char(','), QLatin1Char(';'));
    return m_indexFieldNames;
}

void Table::setIndexFieldNames(const QString& names)
{
    if (names == indexFieldNames())
        return;
    if (isOpen())
        setSortText(QString(names).replace(QLatin1Char(';'), QLatin1Char(',')));
    m_indexFieldNames = names;
}

// ---- observers --------------------------------------------------------------------------------

void Table::addObserver(TableObserver* observer)
{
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
    assert(m_cells.size() == m_keys.size() * m_columns.size() || m_state == State::Inactive);
}

} // namespace lianxia::data
