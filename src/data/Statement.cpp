/*
 * Wraps one SQLite prepared statement for its lifetime: the constructor prepares it, bind fills
 * parameters, step or run executes it, and the column readers read the current row between steps.
 * Every failure becomes a DataError carrying sqliteErrorText, and reset makes the statement
 * runnable again with its parameters cleared.
 */
#include "data/Statement.h"

#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"

namespace lianxia::data {

Statement::Statement(sqlite3* db, const QString& sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // The byte length is passed, so the text need not end in NUL; on failure SQLite leaves m_stmt
    // null, so a throw here leaves nothing to finalize.
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    // Both an invalid QVariant and a null one of any type bind SQL NULL.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, position, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_stmt, position, value.toLongLong());
            break;
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            // Any other type is bound as its string form; SQLITE_TRANSIENT makes SQLite copy the
            // bytes, which is needed because utf8 is freed when this block ends.
            rc = sqlite3_bind_text(m_stmt, position, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The extended code is taken before the reset, and sqliteErrorText reduces it to its primary
    // kind; the reset leaves the statement ready to step again.
    const int code = sqlite3_extended_errcode(m_db);
    sqlite3_reset(m_stmt);
    fail(code);
}

void Statement::run()
{
    while (step()) { }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString Statement::text(int column) const
{
    // SQLite converts to UTF-16 itself, so the string is allocated at its exact size; reading UTF-8
    // through QString::fromUtf8 reserves one unit per byte, a third too much for Chinese text.
    const auto* units = static_cast<const QChar*>(sqlite3_column_text16(m_stmt, column));
    // text16 is called before bytes16, the order SQLite needs for the byte count to describe the
    // UTF-16 form; a NULL column gives an empty string.
    return QString(units, sqlite3_column_bytes16(m_stmt, column) / 2);
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        // A floating value is truncated toward zero, so 2.7 reads as 2.
        return QVariant(static_cast<qlonglong>(sqlite3_column_double(m_stmt, column)));
    default:
        return QVariant(text(column));
    }
}

void Statement::fail(int rc) const
{
    throw DataError(sqliteErrorText(m_db, rc));
}

} // namespace lianxia::data
