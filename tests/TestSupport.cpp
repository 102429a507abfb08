/*
 * Builds and inspects the data files the tests run against. The fixture creates a fresh file in
 * its temporary folder with the shared test key and keeps one connection open for setting up rows.
 * Reads for checking go through a connection of their own, opened for each call.
 */
#include "TestSupport.h"

#include "account/Digest.h"
#include "data/DataFileFactory.h"
#include "data/Sqlite.h"
#include "data/Statement.h"

namespace lianxia::test {

QByteArray testKey()
{
    return QByteArrayLiteral("test-key");
}

// m_path may use m_dir here only because m_dir is declared before it in the class and so is built
// first.
DataFileFixture::DataFileFixture(const QString& passwordDigest)
    : m_path(m_dir.filePath(QStringLiteral("lianxia.dat")))
    , m_connection(std::make_unique<data::Connection>())
{
    data::FreshDataFile content;
    // An empty argument stores the digest of an empty password, not an empty digest.
    content.passwordDigest = passwordDigest.isEmpty() ? account::jiami(QString()) : passwordDigest;
    data::createDataFile(m_path, testKey(), content);
    m_connection->open(m_path, testKey());
}

void DataFileFixture::addSite(const QString& name, const QString& address, const QString& notes, int group)
{
    m_connection->execute(
        QStringLiteral(R"(INSERT INTO "链匣" ("网站","网址","内容","分组","筛选") VALUES (?1,?2,?3,?4,0))"),
        { name, address, notes, group });
}

void DataFileFixture::addGroup(int number, const QString& name)
{
    m_connection->execute(QStringLiteral(R"(INSERT INTO "分组" ("fz","分组") VALUES (?1,?2))"), { number, name });
}

QVariant DataFileFixture::fileValue(const QString& sql, const QVariantList& parameters) const
{
    data::Connection reader;
    reader.open(m_path, testKey());
    data::Statement statement(reader.handle(), sql);
    // Parameters bind from 1, SQLite's first placeholder index; a query that yields no row gives a
    // null QVariant.
    for (int i = 0; i < parameters.size(); ++i)
        statement.bind(i + 1, parameters.at(i));
    return statement.step() ? statement.value(0) : QVariant();
}

qint64 DataFileFixture::fileCount(const QString& table) const
{
    return fileValue(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toLongLong();
}

} // namespace lianxia::test
