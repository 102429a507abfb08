#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace lianxia::data {

// A prepared statement with bound parameters. User text only ever reaches SQL through bind().
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds by 1-based position. An invalid QVariant binds NULL; bool binds 0 or 1.
    void bind(int position, const QVariant& value);

    // Steps once; true while a row is available.
    bool step();
    // Runs to completion, ignoring rows.
    void run();
    void reset();

    int columnCount() const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    QString text(int column) const;
    // The column as the program reads it: NULL -> invalid, integers -> qlonglong, text -> QString.
    QVariant value(int column) const;

private:
    [[noreturn]] void fail(int rc) const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace lianxia::data
