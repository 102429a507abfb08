/*
 * Hands the statement text and parameters to the connection; running before setConnection throws a
 * DataError instead.
 */
#include "data/Query.h"

#include "data/Connection.h"
#include "data/DataError.h"

namespace lianxia::data {

int Query::execute(const QVariantList& parameters)
{
    if (!m_connection)
        throw DataError(QStringLiteral("查询没有连接到数据文件"));
    return m_connection->execute(m_sql, parameters);
}

} // namespace lianxia::data
