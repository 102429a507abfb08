/*
 * Opens the encrypted data file through SQLite, never creating it, and hands its handle to
 * statements, table components and compaction. open() checks that the path is an existing regular
 * file and opens it read-write or read-only. It then applies the key and page size and registers
 * lx_contains. A forced read catches a wrong key before the handle is kept. Table components
 * register through attach(), and close() and the destructor walk a copy of that list, so a table
 * that detaches during the call does not disturb the loop.
 */
#include "data/Connection.h"

#include "data/DataError.h"
#include "data/Sqlite.h"
#include "data/SqliteError.h"
#include "data/Statement.h"
#include "data/Table.h"
#include "data/TextMatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace lianxia::data {
namespace {

void containsFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    // A NULL argument on either side gives 0 (no match) rather than NULL.
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    // The matcher for the needle is made once per statement and kept with the argument.
    auto* matcher = static_cast<TextMatcher*>(sqlite3_get_auxdata(context, 1));
    // SQLite drops auxdata slot 1 when the needle argument changes, so a new matcher is built only
    // then.
    if (!matcher) {
        const auto* needle = static_cast<const QChar*>(sqlite3_value_text16(argv[1]));
        // The needle is copied because the matcher outlives this call. The byte count halved is
        // the UTF-16 unit count, so "ab" is 4 bytes and 2 units.
        matcher = new TextMatcher(QString(needle, sqlite3_value_bytes16(argv[1]) / 2));
        sqlite3_set_auxdata(context, 1, matcher, [](void* p) { delete static_cast<TextMatcher*>(p); });
    }
    const auto* haystack = static_cast<const QChar*>(sqlite3_value_text16(argv[0]));
    // No copy: the text is valid only during this call, and the matcher uses it only here.
    const QString text = QString::fromRawData(haystack, sqlite3_value_bytes16(argv[0]) / 2);
    sqlite3_result_int(context, matcher->matches(text) ? 1 : 0);
}

[[noreturn]] void failAndClose(sqlite3*& db, int code)
{
    // The message is taken before closing, since closing frees the handle's error state;
    // sqlite3_open_v2 can hand back a handle even on failure, so it is closed as well.
    const QString message = sqliteErrorText(db, code);
    sqlite3_close(db);
    db = nullptr;
    throw DataError(message);
}

} // namespace

Connection::~Connection()
{
    // Tables outliving the connection only need to forget it.
    for (Table* table : std::vector<Table*>(m_tables))
        table->connectionDestroyed();
    if (m_db)
        sqlite3_close(m_db);
}

void Connection::applyKey(sqlite3* db, const QByteArray& key)
{
    int rc = sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA cipher_page_size = 4096;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DataError(sqliteErrorText(db, rc));
}

void Connection::registerFunctions(sqlite3* db)
{
    const int rc = sqlite3_create_function_v2(
        db, "lx_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, containsFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DataError(sqliteErrorText(db, rc));
}

void Connection::open(const QString& path, const QByteArray& key, Access access)
{
    if (m_db)
        close();
    const QFileInfo info(path);
    if (!info.exists())
        throw DataError(QStringLiteral("找不到数据文件“%1”").arg(QDir::toNativeSeparators(path)));
    if (!info.isFile())
        throw DataError(QStringLiteral("“%1”不是一个文件").arg(QDir::toNativeSeparators(path)));

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file cannot be created. With NOMUTEX the connection
    // must stay on one thread.
    const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK)
        failAndClose(db, rc);
    // The handle is not yet in m_db, so it is closed here on failure rather than by the
    // destructor.
    try {
        applyKey(db, key);
        registerFunctions(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    // A lock held by another connection is waited on for up to 3000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 3000);
    sqlite3_extended_result_codes(db, 1);
    // A wrong key or a damaged file shows only at the first read.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        failAndClose(db, rc);
    m_db = db;
    m_path = path;
}

void Connection::close()
{
    for (Table* table : std::vector<Table*>(m_tables))
        table->close();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

sqlite3* Connection::handle() const
{
    if (!m_db)
        throw DataError(QStringLiteral("数据文件没有打开"));
    return m_db;
}

int Connection::execute(const QString& sql, const QVariantList& parameters)
{
    Statement statement(handle(), sql);
    for (int i = 0; i < parameters.size(); ++i)
        statement.bind(i + 1, parameters.at(i));
    statement.run();
    // sqlite3_changes reports the last INSERT, UPDATE or DELETE on this connection.
    return sqlite3_changes(m_db);
}

void Connection::attach(Table* table)
{
    // Registering the same table twice keeps one entry.
    if (std::find(m_tables.begin(), m_tables.end(), table) == m_tables.end())
        m_tables.push_back(table);
}

void Connection::detach(Table* table)
{
    std::erase(m_tables, table);
}

} // namespace lianxia::data
