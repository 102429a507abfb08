/*
 * Tests how data::Connection opens and closes a data file and reports failures: a missing file, a
 * wrong key, garbage, a damaged first page, an empty file, a post to a read-only file, closing
 * with a pending edit, and a post followed by a killed process. openError opens a fresh connection
 * and returns the DataError message, or an empty string when the open succeeds.
 */
#include "TestSupport.h"
#include "data/DataError.h"
#include "data/Table.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lianxia;
using lianxia::test::DataFileFixture;
using lianxia::test::testKey;

namespace {

// Also checks that a failed open leaves the connection closed; an empty result means the open
// succeeded, so tests assert it is not empty.
QString openError(const QString& path, const QByteArray& key)
{
    data::Connection connection;
    try {
        connection.open(path, key);
    } catch (const data::DataError& error) {
        EXPECT_FALSE(connection.isOpen());
        return error.message();
    }
    return {};
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Connection, MissingFileIsReportedAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lianxia.dat"));
    EXPECT_TRUE(openError(path, testKey()).contains(QStringLiteral("找不到数据文件")));
    // The failed open must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Connection, WrongKeyAndDamagedFilesGiveAClearErrorAndStayUntouched)
{
    DataFileFixture fixture;
    // Closed so the raw bytes are read with no connection holding the file.
    fixture.connection().close();
    const QByteArray original = fileBytes(fixture.path());

    const QString wrongKey = openError(fixture.path(), QByteArrayLiteral("not-the-key"));
    EXPECT_TRUE(wrongKey.contains(QStringLiteral("密钥不对"))) << wrongKey.toStdString();
    // The message carries SQLite's own text along with the program's own words.
    EXPECT_TRUE(wrongKey.contains(QStringLiteral("file is encrypted or is not a database")));
    EXPECT_EQ(fileBytes(fixture.path()), original);

    // A file of garbage, and a data file whose first page was overwritten.
    const QString garbage = fixture.folder() + QStringLiteral("/garbage.dat");
    QFile out(garbage);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(8192, 'x'));
    out.close();
    EXPECT_FALSE(openError(garbage, testKey()).isEmpty());

    const QString damaged = fixture.folder() + QStringLiteral("/damaged.dat");
    QByteArray bytes = original;
    // Bytes 100 to 1999 are overwritten with i * 7 cut to a char; for i = 100 that is 700, so
    // 0xBC.
    for (int i = 100; i < 2000; ++i)
        bytes[i] = static_cast<char>(i * 7);
    QFile damagedFile(damaged);
    ASSERT_TRUE(damagedFile.open(QIODevice::WriteOnly));
    damagedFile.write(bytes);
    damagedFile.close();
    EXPECT_FALSE(openError(damaged, testKey()).isEmpty());

    // An empty file is no data file either, and opening it must not turn it into one.
    const QString empty = fixture.folder() + QStringLiteral("/empty.dat");
    QFile emptyFile(empty);
    ASSERT_TRUE(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    data::Connection connection;
    // The open may succeed or throw; if it succeeds, opening 用户表 must throw. Either way the file
    // must stay at zero bytes.
    try {
        connection.open(empty, testKey());
        data::Table users(connection, QStringLiteral("用户表"));
        EXPECT_THROW(users.open(), data::DataError);
    } catch (const data::DataError&) {
    }
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

TEST(Connection, ReadOnlyFileRefusesAPostClearlyAndKeepsTheEdit)
{
    DataFileFixture fixture;
    fixture.addSite(QStringLiteral("甲"), QStringLiteral("a.example"), QStringLiteral("旧"), 0);
    fixture.connection().close();

    data::Connection connection;
    // Read-only access lets the table open and edit but must refuse the post.
    connection.open(fixture.path(), testKey(), data::Connection::Access::ReadOnly);
    data::Table sites(connection, QStringLiteral("链匣"));
    sites.open();
    sites.edit();
    sites.setValue(QStringLiteral("内容"), QStringLiteral("新"));
    try {
        sites.post();
        FAIL() << "a read-only file accepted a post";
    } catch (const data::DataError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("只读"))) << error.message().toStdString();
    }
    // After the refused post the table stays in Edit and keeps the typed value, while the file
    // still holds the old one.
    EXPECT_EQ(sites.state(), data::Table::State::Edit);
    EXPECT_EQ(sites.asString(QStringLiteral("内容")), QStringLiteral("新"));
    EXPECT_EQ(fixture.fileValue(QStringLiteral(R"(SELECT "内容" FROM "链匣")")).toString(), QStringLiteral("旧"));
}

TEST(Connection, CloseClosesItsTablesAndDropsTheirPendingEdits)
{
    DataFileFixture fixture;
    fixture.addSite(QStringLiteral("甲"), {}, QStringLiteral("旧"), 0);
    data::Table sites(fixture.connection(), QStringLiteral("链匣"));
    sites.open();
    sites.edit();
    sites.setValue(QStringLiteral("内容"), QStringLiteral("没保存"));
    // Closing the connection also closes the table and drops its edit; reopening it then throws
    // because the connection is closed.
    fixture.connection().close();
    EXPECT_FALSE(sites.isOpen());
    EXPECT_EQ(fixture.fileValue(QStringLiteral(R"(SELECT "内容" FROM "链匣")")).toString(), QStringLiteral("旧"));
    EXPECT_THROW(sites.open(), data::DataError);
}

// Each post is its own durable write: a process killed right after it loses nothing.
TEST(Connection, APostSurvivesAKilledProcess)
{
    DataFileFixture fixture;
    fixture.connection().close();
    // The parent closes its connection first; the child opens its own, posts one new row and kills
    // itself with SIGKILL, so no destructor or close runs after the post.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        data::Connection connection;
        connection.open(fixture.path(), testKey());
        data::Table sites(connection, QStringLiteral("链匣"));
        sites.open();
        sites.append();
        sites.setValue(QStringLiteral("网站"), QStringLiteral("幸存"));
        sites.post();
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The parent only checks the file if the child really died from a signal.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(fixture.fileValue(QStringLiteral(R"(SELECT "网站" FROM "链匣")")).toString(), QStringLiteral("幸存"));
}
