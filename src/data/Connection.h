#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <vector>

struct sqlite3;

namespace lianxia::data {

class Table;

// The connection to the one encrypted data file. Opening never creates a file: a missing file,
// a wrong key and a damaged file each raise a DataError with a clear text and write nothing.
// Every statement runs in autocommit mode, so each one is durable once it returns.
class Connection {
public:
    enum class Access { ReadWrite, ReadOnly };

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const QString& path, const QByteArray& key, Access access = Access::ReadWrite);
    // Closes every table component on this connection first; their unposted edits are dropped.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& path() const { return m_path; }

    // Runs one statement with bound parameters (?1, ?2, ...). Returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& parameters = {});

    sqlite3* handle() const;

    // Table components register themselves so that close() can close them.
    void attach(Table* table);
    void detach(Table* table);

    // Key and format settings applied right after the key on every open of a data file.
    static void applyKey(sqlite3* db, const QByteArray& key);
    // Registers the SQL function lx_contains(haystack, needle), the filters' contains test.
    static void registerFunctions(sqlite3* db);

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    std::vector<Table*> m_tables;
};

} // namespace lianxia::data
