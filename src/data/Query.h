#pragma once

#include <QString>
#include <QVariantList>

namespace lianxia::data {

class Connection;

// Runs statements that change many rows at once. It has no connection until one is given, and
// it takes values only as bound parameters: nothing is ever spliced into the statement text.
class Query {
public:
    void setConnection(Connection* connection) { m_connection = connection; }
    Connection* connection() const { return m_connection; }

    void setSql(const QString& sql) { m_sql = sql; }
    const QString& sql() const { return m_sql; }

    // Returns the number of rows changed.
    int execute(const QVariantList& parameters = {});

private:
    Connection* m_connection = nullptr;
    QString m_sql;
};

} // namespace lianxia::data
